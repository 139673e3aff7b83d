# The quiz on the demo atlas (its questions follow the headless clock, so
# every run asks the same): started from the menu on figure 0, which draws
# a quiz of the second kind; the page bar offers only the quiz page and the
# menu hides the page items; a first wrong answer asks again (navy), a
# second flashes the maroon verdict; the question is skipped and the quiz
# ended, with the summary box of the one answered question.
# Key pixels: the quiz panel's yellow; the verdict panel's yellow over the
# picture.
#@ expect-file q1.json Bitte klicken Sie rechts die entsprechende Beschriftung
#@ expect-file q1.json 1 / 8
#@ expect-file a1.json Leider war das nicht die richtige Beschriftung.
#@ expect-file a2.json Falsch im 2. Versuch!
#@ expect-file a2.json Falsche Beschriftung - Mauszeiger wird positioniert.
#@ expect-file skip.json 2 / 8
#@ expect-file summary.json Sie haben 1 Frage(n) beantwortet:
#@ expect-pixel q1.png 300 610 FFFFC0
#@ expect-pixel a2.png 400 360 FFFFC0
#@ expect-pixel ended.png 300 610 FFFFFF
idle
click pbLaeufer 12 150
idle
click 232 440 right
idle
key q
idle
shot q1.png
dump q1.json
click 232 440 right
idle
shot menu.png
key Escape
key Escape
idle
dblclick dgRundum 20 8
idle
shot a1.png
dump a1.json
wait 1100
dblclick dgRundum 20 8
idle
shot a2.png
dump a2.json
wait 1100
idle
shot a2b.png
click sbQuizNext 20 10
idle
shot skip.png
dump skip.json
click sbQuizBeenden 20 10
idle
shot summary.png
dump summary.json
key Return
idle
shot ended.png
quit
