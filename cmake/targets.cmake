# No fused multiply-add and no silent doubles: the economy must come out the same on Arm and x86.
add_compile_options(
    -ffp-contract=off -Werror -Wall -Wextra -Wdouble-promotion -Wfloat-conversion -Wimplicit-fallthrough
    -Wno-missing-designated-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
include_directories(${PROJECT_SOURCE_DIR}/src)
link_libraries(fmt::fmt)

# Every source file below the given folders.
function(wallkeep_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# What all of our targets share: the precompiled header (plus any headers given) and the sanitizers.
function(wallkeep_target target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
        <optional> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
        <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> ${ARGN})
    if(WALLKEEP_SANITIZE)
        set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
        target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
        target_link_options(${target} PRIVATE ${sanitizers})
    endif()
endfunction()
