# A second copy finds the first through the instance query and ends at once
# with status 0, without a window; the first goes on.
#@ second-copy first-ready.json
idle
dump first-ready.json
