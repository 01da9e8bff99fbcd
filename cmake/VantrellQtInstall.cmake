# cmake --install for the Qt part: the widget library and its header as the package's component
# qt (find_package(Vantrell COMPONENTS qt) gives Vantrell::qt, and Qt 6 Widgets with it), and
# vantrell-qt beside the other programs.
install(TARGETS vantrell_qt EXPORT VantrellQtTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/vantrell/qt/NaturalDateEdit.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vantrell/qt)
install(EXPORT VantrellQtTargets NAMESPACE Vantrell:: DESTINATION ${VANTRELL_CMAKE_DIR})

file(WRITE ${PROJECT_BINARY_DIR}/VantrellQtDependencies.cmake
     "find_dependency(Qt6 ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR} COMPONENTS Widgets)\n")
install(FILES ${PROJECT_BINARY_DIR}/VantrellQtDependencies.cmake DESTINATION ${VANTRELL_CMAKE_DIR})

if(TARGET vantrell-qt)
    install(TARGETS vantrell-qt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/man/vantrell-qt.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
