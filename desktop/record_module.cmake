# Writes beside the module MODULE the record the program checks it by before loading it: its
# size in bytes and its SHA-256, in MODULE.sum. Run it on the module as it is installed (after
# any stripping): cmake -DMODULE=path -P record_module.cmake
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" digest)
file(WRITE "${MODULE}.sum" "${size} ${digest}\n")
