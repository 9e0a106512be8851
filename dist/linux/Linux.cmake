# The Linux installation: the program, its launcher entry, AppStream metainfo, the launcher
# icon in the hicolor theme, the manual page and the package documents. The Debian package is
# built from it by debian/rules. Every file that a desktop pairs with the window is named by
# the one application id, ZIVRA_APP_ID.
set(linux_dir ${CMAKE_CURRENT_SOURCE_DIR}/linux)
set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/linux)

# Software centres fetch the screenshot from the web; the file is dist/linux/screenshot.png,
# and this is where it is published.
set(ZIVRA_SCREENSHOT_URL "https://velmo.se/zivra/screenshot-${PROJECT_VERSION}.png"
    CACHE STRING "Web address of dist/linux/screenshot.png, named in the metainfo")
# The metainfo gives the screenshot's size, read from the PNG header (width, height).
file(READ ${linux_dir}/screenshot.png png_size OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING ${png_size} 0 8 width_hex)
string(SUBSTRING ${png_size} 8 8 height_hex)
math(EXPR ZIVRA_SCREENSHOT_WIDTH "0x${width_hex}")
math(EXPR ZIVRA_SCREENSHOT_HEIGHT "0x${height_hex}")

configure_file(${linux_dir}/zivra.desktop.in ${out_dir}/${ZIVRA_APP_ID}.desktop @ONLY)
configure_file(${linux_dir}/zivra.metainfo.xml.in ${out_dir}/${ZIVRA_APP_ID}.metainfo.xml @ONLY)
configure_file(${linux_dir}/zivra.1.in ${out_dir}/zivra.1 @ONLY)
# The package documents are the Debian package's own, kept once, in debian/.
set(debian_dir ${PROJECT_SOURCE_DIR}/debian)
configure_file(${debian_dir}/changelog ${out_dir}/changelog COPYONLY)

# Manual pages and changelogs are installed compressed, as Debian keeps them; -n leaves the
# time stamp out, so that the same sources give the same bytes.
find_program(GZIP gzip REQUIRED)
foreach(doc zivra.1 changelog)
  add_custom_command(OUTPUT ${out_dir}/${doc}.gz
    COMMAND ${GZIP} -9n -c ${out_dir}/${doc} > ${out_dir}/${doc}.gz
    DEPENDS ${out_dir}/${doc} VERBATIM)
  list(APPEND compressed_docs ${out_dir}/${doc}.gz)
endforeach()
add_custom_target(zivra_docs ALL DEPENDS ${compressed_docs})

install(TARGETS zivra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${out_dir}/${ZIVRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${out_dir}/${ZIVRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(icon_dir ${PROJECT_SOURCE_DIR}/app/resources/hicolor)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${icon_dir}/zivra-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${ZIVRA_APP_ID}.png)
endforeach()
install(FILES ${icon_dir}/zivra.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${ZIVRA_APP_ID}.svg)
install(FILES ${out_dir}/zivra.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${debian_dir}/copyright ${out_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zivra)
