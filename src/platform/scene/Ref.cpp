#include "platform/scene/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace vantor {
namespace {

struct Cells {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> free;
    std::uint64_t nextId = 1;
};

/// Never destroyed: links in class-wide fields may be tested while the program exits.
Cells& cells() {
    static Cells* const pool = new Cells;
    return *pool;
}

} // namespace

Tracked::Tracked() : id_(cells().nextId++) {
    Cells& pool = cells();
    if (pool.free.empty()) pool.free.push_back(&pool.all.emplace_back());
    life_ = pool.free.back();
    pool.free.pop_back();
    *life_ = id_;
}

Tracked::~Tracked() {
    expireRefs();
    cells().free.push_back(life_);
}

std::uint64_t Tracked::nextId() { return cells().nextId; }

void throwEmptyRef() { throw std::logic_error("an empty link was used"); }

} // namespace vantor
