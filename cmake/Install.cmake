# Installs both libraries and their headers, for find_package(zubip) and for pkg-config.

include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zubip)
set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS zubip zubcore EXPORT zubip)
install(DIRECTORY include/ TYPE INCLUDE)
install(EXPORT zubip NAMESPACE zubip:: FILE zubipConfig.cmake DESTINATION ${package_dir})

write_basic_package_version_file(zubipConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zubipConfigVersion.cmake DESTINATION ${package_dir})

# Paths relative to the file itself keep it right under any `cmake --install --prefix`.
file(RELATIVE_PATH pkgconfig_to_headers ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zubip.pc.in zubip.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zubip.pc DESTINATION ${pkgconfig_dir})
