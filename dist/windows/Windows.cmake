# The Windows installation, zivra.exe alone, and the packages built from it: an NSIS installer
# from dist/windows/NSIS.template.in and a plain zip. tools/windows-package.sh makes both from
# a release build.
install(TARGETS zivra RUNTIME DESTINATION .)

set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_FILE_NAME "zivra-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zivra)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zivra)
set(CPACK_NSIS_PACKAGE_NAME Zivra)
set(CPACK_NSIS_DISPLAY_NAME Zivra)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Read by the template: the installer's icon, and the settings that the program keeps and that
# the uninstaller removes only when asked.
set(CPACK_ZIVRA_ICON "${PROJECT_SOURCE_DIR}/app/resources/zivra.ico")
set(CPACK_ZIVRA_SETTINGS_KEY "Software\\\\VELMO Zivra")
# CPack takes NSIS.template.in from the module path in place of its own.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows)
