# The go-to dialog on the demo atlas, opened from the main menu: it starts
# on the first figure; typing "11" chooses "11a" with its thumbnail; OK
# opens figure 11a; opened again it starts on 11a; junk typed ("0xä")
# goes to the first figure; digits typed after it up to the field's six
# characters ("0xä987") lie above every figure of the atlas and choose the
# last one, 34; Cancel opens nothing.
# Key pixels: the selected item's highlight, the lungs in the preview, the
# opened figure's heart.
#@ expect-pixel start.png 40 63 000080
#@ expect-pixel typed.png 40 190 000080
#@ expect-pixel typed.png 155 45 4370A8
#@ expect-pixel opened.png 465 400 C0392B
#@ expect-pixel junk.png 40 63 000080
#@ expect-pixel overlong.png 40 190 000080
#@ expect-file typed.json "name": "edZaf", "caption": "11",
#@ expect-file last.json "caption": "Zafirel  [Brustkorb und Lunge  -  Lunge und Bronchialbaum]"
#@ expect-file opened.json "caption": "Zafirel  [Brustkorb und Lunge  -  Lunge und Bronchialbaum]"
idle
click nbZafirel 300 440 right
idle
click pmGeheZu 5 5
idle
shot start.png Gehe
type 11
idle
shot typed.png Gehe
dump typed.json
click bbOK 10 10
idle
shot opened.png
dump opened.json
click nbZafirel 300 440 right
idle
click pmGeheZu 5 5
idle
shot again.png Gehe
key End
key shift+Home
type 0xä
idle
shot junk.png Gehe
key End
key shift+Home
type 987654
idle
shot overlong.png Gehe
click bbAbbruch 10 10
idle
dump last.json
quit
