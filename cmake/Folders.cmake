# Each source folder is a static library, so that its tests and benchmarks link only what it needs.
# The shared library is made of the objects of them all.

# zubip_folder(<name> SOURCES <file>... [USES <folder>...]) defines the target zubip_<name>.
function(zubip_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  list(TRANSFORM arg_USES PREPEND zubip_)
  add_library(zubip_${name} STATIC ${arg_SOURCES})
  target_include_directories(zubip_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(zubip_${name} PUBLIC ZUBIP_BUILD)
  target_compile_options(zubip_${name} PRIVATE -fno-exceptions -fno-rtti)
  target_link_libraries(zubip_${name} PUBLIC zubcore ${arg_USES})
  target_sources(zubip PRIVATE $<TARGET_OBJECTS:zubip_${name}>)
endfunction()

# zubip_test(<folder> SOURCES <file>... [USES <other folder>...]) defines tests/<folder>_test.
function(zubip_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  list(TRANSFORM arg_USES PREPEND zubip_)
  add_executable(${name}_test ${arg_SOURCES})
  target_link_libraries(${name}_test PRIVATE zubip_${name} ${arg_USES} test_support)
  set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60)
endfunction()

# zubip_bench(<folder> [USES <other folder>...]) builds <folder>.cpp into bench/<folder>_bench.
function(zubip_bench name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  list(TRANSFORM arg_USES PREPEND zubip_)
  add_executable(${name}_bench ${name}.cpp)
  target_link_libraries(${name}_bench PRIVATE zubip_${name} ${arg_USES} bench_support)
  add_dependencies(benchmarks ${name}_bench)
endfunction()
