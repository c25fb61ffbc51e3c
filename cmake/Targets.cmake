# The standard library, glm and fmt are parsed once for the whole project.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <fstream> <functional>
    <map> <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives TARGET every .cpp file under the listed folders, but for a main.cpp, and the precompiled headers.
function(skyvine_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
