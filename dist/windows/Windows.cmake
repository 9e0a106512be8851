# The Windows installation: zivra.exe at the top of its folder.
install(TARGETS zivra RUNTIME DESTINATION .)
