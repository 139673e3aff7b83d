# The illustration page's legend pane: figure 8's legend with its label
# links, dragged up two rows, its link to figure 9 followed, and figure 9's
# table shown in a legend area that grows to fit it, then the legend again.
#
# Figure 8: the label link "Luftroehre" on the second row, green.
#@ expect-pixel fig8.png 307 587 008000
#@ expect-pixel fig8.png 700 612 FFFFFF
# Pulled up two rows: the link to figure 9 ("Abb. 9") on the second row.
#@ expect-pixel dragged.png 307 587 FFFFFF
#@ expect-pixel dragged.png 543 598 008000
# Figure 9's legend: the bold title at the top left, no link in sight.
#@ expect-pixel fig9.png 252 573 000000
#@ expect-file fig9.json "name": "shLegAbb", "caption": "", "rect": [246, 570, 829, 621]
# The table: 7 rows of 14 pixels and 2, the frame's top 49 pixels higher,
# links in the first column, the disabled bar under the head row.
#@ expect-file table.json "name": "shLegAbb", "caption": "", "rect": [246, 521, 829, 621]
#@ expect-pixel table.png 300 521 008000
#@ expect-pixel table.png 251 538 008000
#@ expect-pixel table.png 820 540 C0C0C0
# The legend again, in the area of a 640 x 480 window.
#@ expect-file legend.json "name": "shLegAbb", "caption": "", "rect": [246, 570, 829, 621]
#@ expect-pixel legend.png 300 570 008000
idle
click pbLaeufer 12 150
idle
click ubAbbNext 10 10
idle
click ubAbbNext 10 10
idle
click ubAbbNext 10 10
idle
click ubAbbNext 10 10
idle
click ubAbbNext 10 10
idle
click ubAbbNext 10 10
idle
click ubAbbNext 10 10
idle
click ubAbbNext 10 10
idle
shot fig8.png
# Grab the text and pull it up by two rows.
move pbLegAbb 300 40
down
move pbLegAbb 300 26
move pbLegAbb 300 12
up
idle
shot dragged.png
click pbLegAbb 281 20
idle
shot fig9.png
dump fig9.json
click ubTab 10 10
idle
shot table.png
dump table.json
click ubTab 10 10
idle
shot legend.png
dump legend.json
quit
