# The Debian package of the Linux program: drizzlet_<version>_<arch>.deb,
# made by cpack from the install rules, with the program where Debian's
# XScreenSaver runs its modules from and the settings description where its
# settings dialog reads them. The shared libraries it needs are found by
# dpkg-shlibdeps; XScreenSaver itself is recommended, since the program also
# runs in a window of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drizzlet)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Drizzlet maintainers <drizzlet@quorvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "digital rain of flat and 3D glyphs for XScreenSaver")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Streams of glyphs fall through a 3D space drawn with OpenGL: flat glyphs\n"
       "from atlases mixed with extruded 3D glyph meshes, bright heads, sparks,\n"
       "noise dots and falling lines. Runs as an XScreenSaver module or in a\n"
       "window of its own.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver")
set(CPACK_STRIP_FILES ON)
include(CPack)
