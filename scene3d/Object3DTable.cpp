/*
 * Keeps the records of the 3D object table. occupy fills a slot and raises the counters, and
 * release undoes the chain links and counters before erasing. The two number lists read the map in
 * rising key order. A record counts as in use only when its number equals its key, which every
 * scan checks. wouldLoop walks the father chain upward, and reset returns the table to its start.
 */
#include "scene3d/Object3DTable.h"

namespace zx {

Object3DRecord& Object3DTable::occupy(int n, Kind3D kind, int scene)
{
    // operator[] inserts the key when absent; assigning a default record clears any chain links
    // and child count.
    Object3DRecord& r = records_[n];
    r = Object3DRecord();
    r.kind = kind;
    r.number = n;
    r.scene = scene;
    // Indexed by the kind code; the array's 17 slots cover codes 0 to 16.
    ++perKind[static_cast<size_t>(kind)];
    ++count;
    return r;
}

std::vector<int> Object3DTable::release(int n)
{
    std::vector<int> orphans;
    Object3DRecord* r = find(n);
    if (!r) return orphans;
    // The father's count drops only while above zero, so the unsigned counter never wraps.
    if (r->chained)
        if (Object3DRecord* f = find(r->father); f && f->childCount > 0) --f->childCount;
    // The full scan runs only when a child is recorded; each child found is unchained with father
    // 0.
    if (r->childCount > 0)
        for (auto& [m, child] : records_)
            if (child.number == m && child.chained && child.father == n) {
                child.chained = false;
                child.father = 0;
                orphans.push_back(m);
            }
    --perKind[static_cast<size_t>(r->kind)];
    --count;
    // Erased last: r points into the map, so the counters are updated through it before the entry
    // goes.
    records_.erase(n);
    return orphans;
}

std::vector<int> Object3DTable::existingNumbers() const
{
    std::vector<int> out;
    for (const auto& [n, r] : records_)
        if (r.number == n) out.push_back(n);
    return out;
}

std::vector<int> Object3DTable::numbersInScene(int scene) const
{
    std::vector<int> out;
    for (const auto& [n, r] : records_)
        if (r.number == n && r.scene == scene) out.push_back(n);
    return out;
}

bool Object3DTable::wouldLoop(int n, int f)
{
    // Walking up from f must never reach n. Each step follows a chain that
    // exists, and chains never loop, so the walk ends.
    for (Object3DRecord* r = find(f); r; r = r->chained ? find(r->father) : nullptr)
        if (r->number == n) return true;
    return false;
}

void Object3DTable::reset()
{
    records_.clear();
    highest = kStartHighest;
    count = 0;
    perKind.fill(0);
}

}  // namespace zx
