# No parameter and no atlas beside the program: "CD-Dir" names the atlas
# (without a trailing separator), which is used as it is, and stays so.
#@ args
#@ ini [Zafi21]
#@ ini CD-Dir=$ATLAS
#@ ini Sicherheitsfrage=0
#@ expect-ini ^CD-Dir=/.+/atlas$
#@ expect-file cd-dir.json "caption": "Zafirel 21 - Atlas der Anatomie des Menschen"
idle
dump cd-dir.json
key alt+F4
