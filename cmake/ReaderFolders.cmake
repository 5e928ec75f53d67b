# The folders of the memory-file readers, in the order they build on each
# other: what every reader shares, then one folder per format of the table in
# memformats/ (and what some formats share). The programs' build and the fuzz
# project both add them from this list; a new format adds its folder here.
set(COREDIALOGS_READER_FOLDERS memread coe mif mem coevector firmware ihex srec binimage)
