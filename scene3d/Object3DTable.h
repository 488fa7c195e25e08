#pragma once
// The table of numbered 3D objects: one record per number in use, the
// highest number the table holds, and the counters per kind. Plain data: the
// engine objects behind the records live in the scene layer. Numbers are kept
// in a map, so a program may name 3D object 2000000000 without the table
// holding that many records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace zx {

// Kind codes of 3D objects; 13 and 15 are reserved.
enum class Kind3D : uint8_t {
    None = 0, Cube = 1, Box = 2, Sphere = 3, Cone = 4, Torus = 5, Cylinder = 6,
    Dodecahedron = 7, Teapot = 8, Text = 9, Line = 10, Mesh = 11, Actor = 12,
    SkyBox = 14, Plane = 16,
};
inline constexpr int kKind3DSlots = 17;

// Solids, texts, lines, meshes and actors: the kinds that are engine objects
// of their own in the scene graph and that chaining moves.
inline bool isSceneNodeKind(Kind3D k)
{
    return k >= Kind3D::Cube && k <= Kind3D::Actor;
}

struct Object3DRecord {
    Kind3D kind = Kind3D::None;
    int number = 0;          // the record's own number while in use
    unsigned childCount = 0;  // objects chained to this one
    bool chained = false;
    int father = 0;          // while chained
    int scene = -1;          // the SCENE3D it was created in
};

class Object3DTable {
public:
    static constexpr int kStartHighest = 25;

    int highest = kStartHighest;
    int count = 0;
    std::array<int, kKind3DSlots> perKind{};

    // The record of n in use, or nullptr.
    Object3DRecord* find(int n)
    {
        auto it = records_.find(n);
        return it != records_.end() && it->second.number == n ? &it->second : nullptr;
    }
    // Whether n lies within 1 to the highest number (the value before rounding).
    bool inRange(double v) const { return v > 0 && v <= highest; }

    // Registers n as a new object of `kind` in `scene`, unchained and childless.
    Object3DRecord& occupy(int n, Kind3D kind, int scene);
    // Frees n; its chain links are released: its father loses a child, its
    // children become unchained (their numbers are returned, to be put back
    // into their own scenes).
    std::vector<int> release(int n);
    // Numbers in use, rising.
    std::vector<int> existingNumbers() const;
    // Numbers in use that were created in `scene`, rising.
    std::vector<int> numbersInScene(int scene) const;
    // Whether chaining n to f would close a loop (f is n or lies under n).
    bool wouldLoop(int n, int f);
    // Start of a run: empty, bound 25, counters 0.
    void reset();

private:
    std::map<int, Object3DRecord> records_;
};

}  // namespace zx
