# The public library: the entry point of include/vantrell/ with the whole parser inside, so that
# an installed libvantrell is all a consumer links. Target vantrell_lib (the program already owns
# the name vantrell), file libvantrell, exported and aliased as Vantrell::vantrell. Static, or
# shared with BUILD_SHARED_LIBS, in which case the static archive is built beside it as
# Vantrell::vantrell_static.
vantrell_sources(vantrell_api_srcs core/api)
set(vantrell_parser_objects $<TARGET_OBJECTS:vantrell_core_objects>
                            $<TARGET_OBJECTS:vantrell_base_objects>)

function(vantrell_public_library name type)
    add_library(${name} ${type} ${vantrell_api_srcs} ${vantrell_parser_objects})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME vantrell POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${name}
        PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
               $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
        PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_features(${name} PUBLIC cxx_std_17)
    target_compile_definitions(${name} PRIVATE VANTRELL_VERSION_TEXT="${PROJECT_VERSION}")
    vantrell_warnings(${name})
endfunction()

if(BUILD_SHARED_LIBS)
    vantrell_public_library(vantrell_lib SHARED)
    set_target_properties(vantrell_lib PROPERTIES
        VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    # Only the entry point is the library's interface; the parser's own symbols stay inside, so
    # that they can neither clash with a consumer's nor be mistaken for a stable interface.
    target_link_options(vantrell_lib PRIVATE
        -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/vantrell.map)
    set_property(TARGET vantrell_lib APPEND PROPERTY LINK_DEPENDS
        ${PROJECT_SOURCE_DIR}/cmake/vantrell.map)
    vantrell_public_library(vantrell_static STATIC)
    set_target_properties(vantrell_static PROPERTIES EXPORT_NAME vantrell_static)
    add_library(Vantrell::vantrell_static ALIAS vantrell_static)
else()
    vantrell_public_library(vantrell_lib STATIC)
endif()
set_target_properties(vantrell_lib PROPERTIES EXPORT_NAME vantrell)
add_library(Vantrell::vantrell ALIAS vantrell_lib)
