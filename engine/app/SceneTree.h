// A scene printed as an indented tree, one object a line with its transform, then its
// components (type name and key values), then its children, in order. Reads like a scene
// file, so a change to a scene shows up in review as a readable diff. Does not print what a
// component keeps beyond its key values (lists, references, curves).
#pragma once

#include <string>

namespace engine {

class GameObject;
class Scene;

std::string PrintSceneTree(const Scene& scene);
void PrintObjectTree(const GameObject& object, int depth, std::string& out);

}  // namespace engine
