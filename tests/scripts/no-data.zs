# No atlas on the command line, in the program directory, in "CD-Dir" or on
# any drive: text 101, then a non-zero exit status.
#@ args $OUT/nowhere
#@ status 2
#@ expect-file no-data.json "class": "TMessageBox"
dump no-data.json
shot no-data.png
click OK 5 5
