# cmake --install: the library and its header, the programs, their manual pages, the licence,
# the CMake package (Vantrell::vantrell) and vantrell.pc.
include(CMakePackageConfigHelpers)

set(VANTRELL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vantrell CACHE STRING
    "Where the CMake package of the library goes, under the prefix")
mark_as_advanced(VANTRELL_CMAKE_DIR)

set(vantrell_installed_libraries vantrell_lib)
if(TARGET vantrell_static)
    list(APPEND vantrell_installed_libraries vantrell_static)
endif()
install(TARGETS ${vantrell_installed_libraries} EXPORT VantrellTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# Only the public folder: no header of the platform layer may reach a consumer.
# The Qt widget's header belongs to the component qt, below.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vantrell DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h" PATTERN "qt" EXCLUDE)
install(EXPORT VantrellTargets NAMESPACE Vantrell:: DESTINATION ${VANTRELL_CMAKE_DIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VantrellConfig.cmake.in
    ${PROJECT_BINARY_DIR}/VantrellConfig.cmake INSTALL_DESTINATION ${VANTRELL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VantrellConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VantrellConfig.cmake
              ${PROJECT_BINARY_DIR}/VantrellConfigVersion.cmake
        DESTINATION ${VANTRELL_CMAKE_DIR})

# vantrell.pc names absolute folders, so it is written when installing, under the prefix the
# installation really uses (cmake --install --prefix may differ from the configured one).
set(VANTRELL_PC_PREFIX "@VANTRELL_PC_PREFIX@")
foreach(dir LIB INCLUDE)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}DIR}")
        set(VANTRELL_PC_${dir}DIR "${CMAKE_INSTALL_${dir}DIR}")
    else()
        set(VANTRELL_PC_${dir}DIR "\${prefix}/${CMAKE_INSTALL_${dir}DIR}")
    endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/vantrell.pc.in ${PROJECT_BINARY_DIR}/vantrell.pc.in @ONLY)
install(CODE "
    get_filename_component(VANTRELL_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_BINARY_DIR}/vantrell.pc.in\" \"${PROJECT_BINARY_DIR}/vantrell.pc\" @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/vantrell.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

foreach(program vantrell-parse vantrell)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
    if(EXISTS ${PROJECT_SOURCE_DIR}/docs/man/${program}.1 AND TARGET ${program})
        install(FILES ${PROJECT_SOURCE_DIR}/docs/man/${program}.1
                DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vantrell)

if(TARGET vantrell_qt)
    include(VantrellQtInstall)
endif()
