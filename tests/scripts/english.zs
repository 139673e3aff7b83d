# "Sprache" 2: the English texts and the EL\ directory (its splash picture);
# without the safety question the window closes at once.
#@ ini [Zafi21]
#@ ini Sprache=2
#@ ini Sicherheitsfrage=0
#@ expect-file english.json "caption": "Zafirel 13 - Atlas of Human Anatomy"
shot splash-english.png
idle
dump english.json
key alt+F4
