# The settings that every target of the project is compiled with.

set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(
  -Wall -Wextra -Wmissing-declarations
  -msse4.2
  -ffp-contract=off     # a fused multiply-add would change pixel values
  -fno-math-errno
  -fno-strict-aliasing  # images, records and work buffers are the caller's untyped memory
  -ffunction-sections -fdata-sections
)

if(ZUBIP_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
  # The checks left out pin every vector temporary to the stack, which multiplies build and run
  # time; a null or wild pointer still faults or trips the address sanitizer.
  add_compile_options(${sanitizers} -fno-sanitize-recover=all
                      -fno-sanitize=null,pointer-overflow,object-size,vptr
                      -fno-sanitize-address-use-after-scope)
  add_link_options(${sanitizers})
endif()

if(ZUBIP_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread)
  add_link_options(-fsanitize=thread)
endif()

if(ZUBIP_FUZZ)
  # Coverage for the fuzzer's guidance, in every object; the target itself links the fuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
