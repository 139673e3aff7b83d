# Copy and print on the illustration page of the demo atlas. Copy puts the
# legend with the label names and the picture at the shown zoom on the
# clipboard; printing writes figure pages as PDF files, drawn back here with
# pdftoppm: figure 1 on one page (title, legend, numbered labels, picture
# with numbered markers, footer), figure 14 with the longest legend and
# its markup (colours, symbols, links), and a job cancelled by Esc in the progress
# window, which leaves no file.
#@ ini [Zafi21]
#@ ini Sicherheitsfrage=0
#@ expect-file clip.txt Abb. 1  Körperregionen
#@ expect-file clip.txt Cutis [Haut]
# The copied picture is the shown one (its top left at 357, 168 on the
# screen) without the overlay: the median line is drawn on the screen only.
#@ same-pixel clip.png 60 150 page.png 417 318
#@ same-pixel clip.png 100 380 page.png 457 548
#@ expect-pixel page.png 467 228 000000
#@ expect-pixel clip.png 110 60 FFFFFF
#@ render-pdf fig1 print/*Menschen.pdf
#@ expect-pages 1 print/*Menschen.pdf
#@ render-pdf long print/*2).pdf
#@ expect-pages 1 print/*2).pdf
#@ expect-none print/*3).pdf
idle
click pbLaeufer 12 150
idle
shot page.png
# Copy from the main menu (the right button on the window).
click _Main 5 200 right
idle
key k
idle
clip clip
# Print figure 1 to the "PDF file" printer.
click _Main 5 200 right
idle
key d
idle
shot dialog.png
key Return
settle
shot printed.png
# Figure 14, the 16th, has the longest legend.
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
shot fig14.png
click _Main 5 200 right
idle
key d
idle
key Return
settle
# The same again, cancelled by Esc while the first page is made.
click _Main 5 200 right
idle
key d
idle
key Return
key Escape
settle
shot cancelled.png
quit
