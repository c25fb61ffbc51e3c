#include "engine/input/Screen.h"

void Screen::SetResolution(int width, int height) {
    size = glm::max(glm::ivec2(width, height), 1);
    scale = glm::dvec2(size) / glm::dvec2(window);
    ++version;
}

void Screen::SetWindowSize(int width, int height) {
    window = glm::max(glm::ivec2(width, height), 1);
    size = glm::max(glm::ivec2(glm::round(glm::dvec2(window) * scale)), 1);
    ++version;
}
