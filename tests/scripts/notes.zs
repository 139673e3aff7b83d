# Notes on the demo atlas: a note written for figure 0 in the editor, the
# note button's glyph showing the written slip; after a restart the note is
# still there, the overview lists it and its OK opens the editor on it;
# deleting all notes asks first and gives the empty slip back.
# Key pixels: a navy line of the written slip on the note button, yellow
# where the empty slip has no line.
#@ expect-pixel empty.png 228 495 FFFF00
#@ expect-pixel written.png 228 495 000080
#@ expect-pixel next.png 228 495 FFFF00
#@ expect-pixel restarted.png 228 495 000080
#@ expect-pixel deleted.png 228 495 FFFF00
#@ expect-file written.json "caption": "Leber und Galle\r\nC:/Pfad"
#@ expect-file question.json "caption": "Notizen alle löschen"
#@ expect-file question.json Sollen wirklich alle Notizen (1) gelöscht werden?
idle
click pbLaeufer 12 150
idle
shot empty.png
click ubNotiz 10 10
idle
type Leber und Galle
key Return
type C:\Pfad
idle
shot editor.png Notiz
click buOK 10 10
idle
shot written.png
click ubAbbNext 8 8
idle
shot next.png
quit
#@ restart
idle
click pbLaeufer 12 150
idle
shot restarted.png
click 232 440 right
idle
key n
key Down
key Return
idle
shot overview.png Notizen
click bbOK 10 10
idle
shot reopened.png Notiz
dump written.json
click buAbbruch 10 10
idle
click 232 440 right
idle
key n
key a
idle
shot question.png
dump question.json
click bbOK 10 10
idle
shot deleted.png
quit
