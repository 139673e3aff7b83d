# Start: the splash window with its picture over the main window, then, at
# the first idle moment, the main window alone. Closing asks text 103: "No"
# keeps the program running, "Yes" ends it.
#@ expect-file main.json "caption": "Zafirel 21 - Atlas der Anatomie des Menschen"
#@ expect-file question.json "caption": "Beenden"
#@ expect-file still-running.json "name": "_Main"
#@ expect-ini ^EXE-Dir=.+\\$
shot splash.png
idle
shot main.png
dump main.json
key alt+F4
dump question.json
shot question.png
click bbAbbruch 5 5
idle
dump still-running.json
key alt+F4
click bbOK 5 5
