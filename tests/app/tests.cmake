# Widget tests of the resident program's windows (offscreen, no X server needed).
if(TARGET grabwell_gui)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  grabwell_add_test(test_app SOURCES
    app/fake_notify_shell.h
    app/app_fixture.h
    app/fake_platform.h
    app/find_control.h
    app/tray_icon_test.cpp
    app/info1_test.cpp
    app/hint_handler_test.cpp
    app/command_guard_test.cpp
    app/about_box1_test.cpp
    app/main1_test.cpp
    app/tray1_test.cpp
    app/capture_test.cpp
    app/qt_app_environment.cpp
    LIBS grabwell_gui Qt6::Test)
endif()
