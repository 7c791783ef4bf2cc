# The windows of the resident program (library grabwell_gui) and the program `grabwell`.
# Qt's code generators (moc, uic, rcc) run only for these targets.
set(GRABWELL_APP_SOURCES
  src/app/command_guard.cpp
  src/app/hint_handler.cpp
  src/app/bitmap_image.cpp
  src/app/color_panel.cpp
  src/app/picture_view.cpp
  src/app/qt_platform.cpp
  src/app/qt_window_shell.cpp
  src/app/menu_switches.cpp
  src/app/program_core.cpp
  src/app/tray_icon.cpp
  src/app/tray1.cpp
  src/app/tray1.ui
  src/app/info1.cpp
  src/app/info1.ui
  src/app/main1.cpp
  src/app/main1_create.cpp
  src/app/main1_settings.cpp
  src/app/main1.ui
  src/app/about_box1.cpp
  src/app/about_box1.ui
  src/app/grabwell_app.cpp
)

add_library(grabwell_gui STATIC ${GRABWELL_APP_SOURCES})
set_target_properties(grabwell_gui PROPERTIES AUTOMOC ON AUTOUIC ON)
# The forms' generated ui_*.h headers stay inside the library (AUTOUIC adds their folder to it
# alone): each window keeps its form, and tests find controls by their names.
target_include_directories(grabwell_gui PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(grabwell_gui PUBLIC grabwell_core grabwell_qtdraw Qt6::Widgets Qt6::PrintSupport)
# On X11 the window-system services come from grabwell_x11; without it, from Qt alone.
if(TARGET grabwell_x11)
  target_sources(grabwell_gui PRIVATE src/app/x11_services.cpp)
  target_link_libraries(grabwell_gui PUBLIC grabwell_x11)
  target_compile_definitions(grabwell_gui PRIVATE GRABWELL_HAVE_X11=1)
endif()

# Icons and the desktop entry live in resources/; the capture sound joins them from its own list.
qt_add_resources(grabwell_gui grabwell_resources
  PREFIX /
  BASE ${CMAKE_SOURCE_DIR}/resources
  FILES
    ${CMAKE_SOURCE_DIR}/resources/icons/grabwell.svg
    ${CMAKE_SOURCE_DIR}/resources/icons/load.svg
    ${CMAKE_SOURCE_DIR}/resources/icons/save.svg
    ${CMAKE_SOURCE_DIR}/resources/icons/paste.svg
    ${CMAKE_SOURCE_DIR}/resources/icons/copy.svg
    ${CMAKE_SOURCE_DIR}/resources/icons/edit.svg
    ${CMAKE_SOURCE_DIR}/resources/icons/rectangle.svg
    ${CMAKE_SOURCE_DIR}/resources/icons/object.svg
    ${CMAKE_SOURCE_DIR}/resources/icons/timer.svg
    ${CMAKE_SOURCE_DIR}/resources/icons/printer.svg
    ${CMAKE_SOURCE_DIR}/resources/icons/print.svg
)

add_executable(grabwell src/app/main.cpp)
target_link_libraries(grabwell PRIVATE grabwell_gui)
install(TARGETS grabwell RUNTIME DESTINATION bin)
install(FILES resources/grabwell.desktop DESTINATION share/applications)
install(FILES resources/icons/grabwell.svg DESTINATION share/icons/hicolor/scalable/apps)
