# The atlas only on a CD-ROM drive: the drive search finds it and writes the
# drive's root back to "CD-Dir"; nothing else in KD.INI is lost.
#@ args
#@ drives D=fixed:$OUT/config;E=cdrom:$ATLAS
#@ ini [Zafi21]
#@ ini Höhe=500
#@ expect-ini ^CD-Dir=E:\\$
#@ expect-ini ^Höhe=500$
#@ expect-file found.json "caption": "Zafirel 21 - Atlas der Anatomie des Menschen"
idle
dump found.json
quit
