# Page columns: with side margins of 60 mm the table of figure 14 is wider
# than the printable width, so the page's rows are printed again in a second
# column on a page of its own showing the lines' continuation, the picture
# below it.
#@ ini [Zafi21]
#@ ini Sicherheitsfrage=0
#@ ini Druckerrand (links)=60
#@ ini Druckerrand (rechts)=60
#@ render-pdf table print/*Menschen.pdf
#@ expect-pages 2 print/*Menschen.pdf
idle
click pbLaeufer 12 150
idle
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
click ubAbbNext 5 5
wait 500
idle
click ubTab 5 5
idle
shot table.png
click _Main 5 200 right
idle
key d
idle
key Return
settle
quit
