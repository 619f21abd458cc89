# Runs at install time: writes the desktop entry with the installed program's full path, so
# the menu starts it under any prefix, also one whose bin/ is on no one's PATH.
file(READ "${TARVOLO_ENTRY_IN}" entry)
get_filename_component(exec "${CMAKE_INSTALL_PREFIX}/${TARVOLO_ENTRY_BINDIR}/tarvolo" ABSOLUTE)
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[ \t\"'\\\\<>~|&;$*?#()`]")
  # a quoted argument: ", `, $ and \ are escaped, and every \ once more for the key's value
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
# the program only: the field code after it (%f, a file to open) stays
string(REGEX REPLACE "\nExec=[^ \n]*" "\nExec=${exec}" entry "${entry}")

# Installs into different prefixes may run at the same time (the tests do): each writes its own
# copy, then installs it as any other file (DESTDIR, install manifest, messages).
get_filename_component(name "${TARVOLO_ENTRY_IN}" NAME)
string(MD5 key "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(staged "${TARVOLO_ENTRY_STAGE}/${key}/${name}")
file(WRITE "${staged}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TARVOLO_ENTRY_DATADIR}/applications"
  TYPE FILE FILES "${staged}")
