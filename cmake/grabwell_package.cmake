# The Debian package of `make package` (CPack's DEB generator): both programs, the menu entry,
# the icons, the metainfo and the man pages, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grabwell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Grabwell developers <grabwell@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resident screen capture and picture printing for the X11 desktop")
set(CPACK_PACKAGE_DESCRIPTION "Grabwell waits in the notification area and captures the desktop, a monitor, \
the active window, a dragged rectangle or a pointed window object when one of its hotkeys is pressed; \
it shows the picture in its workbench, saves it under the next numbered name or copies it to the \
clipboard. The workbench renders, prints and saves the picture (GIF, JPEG, BMP, EMF, WMF); \
grabwell-cli renders pictures the same way for scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # grabwell_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://grabwell.example.org/")
# The libraries the programs link, as dpkg-shlibdeps finds them; Qt's SVG plugins (the icons) and
# Qt's own catalogues (its dialogs in the interface's language) are loaded at run time, so no
# linked library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n")
# The windows' captions are Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)
