# The abbreviation tables under the glossary on the demo atlas: the
# abbreviations with their heading, then the prefixes and the suffixes
# chosen by their tabs. Terms in navy, explanations in black.
# Key pixels: a term's navy and its explanation's black on the first and
# the third page.
#@ expect-pixel abbreviations.png 576 450 000080
#@ expect-pixel abbreviations.png 611 450 000000
#@ expect-pixel suffixes.png 584 450 000080
#@ expect-file abbreviations.json "caption": "Abkürzungen anatomischer Begriffe"
#@ expect-file prefixes.json "caption": "Vorsilben medizinischer Fachwörter"
#@ expect-file suffixes.json "caption": "Nachsilben medizinischer Fachwörter"
idle
click pbLaeufer 12 260
idle
shot abbreviations.png
dump abbreviations.json
click tsAPS 100 10
idle
shot prefixes.png
dump prefixes.json
click tsAPS 150 10
idle
shot suffixes.png
dump suffixes.json
quit
