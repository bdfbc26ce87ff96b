// Ray and sphere casts in a city of 2,000 boxes, through the engine's Physics API and through
// the physics library directly on the same boxes, so the cost of our layer shows as a ratio.
// Depends on engine/ (physics), the physics library and Google Benchmark.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

// Tied to the grid below: 50 columns times 40 rows. Changing it alone alters the number of rows,
// while the query origins still assume 40.
constexpr int kBoxes = 2000;
constexpr int kQueries = 10000;
// The length of a cast. Directions are normalized, so the engine's distance and the library's end
// point describe the same path.
constexpr float kReach = 100.0f;
constexpr float kRadius = 0.5f;

struct Box {
    Vector3 center, size;
};
struct Query {
    Vector3 origin, direction;
};

// A 50 x 40 grid of blocks 20 units apart with random footprints and heights, and street-level
// queries in random directions, the same for both sides.
struct City {
    std::vector<Box> boxes;
    std::vector<Query> queries;

    City() {
        // The fixed seed repeats the same sequence on each run. Adding or reordering draws changes
        // the boxes and queries after that point, and with them the timings.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> footprint(6, 14), height(8, 60), unit(-1, 1),
            spot(0, 1);
        for (int i = 0; i < kBoxes; ++i) {
            // Drawn before the box because it is used twice: as the height and, halved, as the
            // centre's y, so that each block stands on y = 0. Box 73 lands in column 23, row 1, at
            // x = 460, z = 20.
            float h = height(rng);
            boxes.push_back({{(i % 50) * 20.0f, h * 0.5f, (i / 50) * 20.0f},
                             {footprint(rng), h, footprint(rng)}});
        }
        // Origins cover x from 10 to 970, z from 10 to 770 and y from 1 to 5. A footprint is at
        // most 14 wide, so a block ends 7 from its centre and a crossing lies at least 3 clear of
        // it on both axes; a sphere of kRadius therefore starts outside the boxes.
        for (int i = 0; i < kQueries; ++i) {
            // Street crossings lie between blocks, at 10 + 20k.
            Vector3 origin{10.0f + 20.0f * std::floor(spot(rng) * 49), 1.0f + 4.0f * spot(rng),
                           10.0f + 20.0f * std::floor(spot(rng) * 39)};
            // Shrinking y before normalizing keeps most casts close to horizontal, so they run
            // between the blocks instead of into the sky.
            Vector3 d{unit(rng), unit(rng) * 0.2f, unit(rng)};
            queries.push_back({origin, d.normalized()});
        }
    }
};

const City& TheCity() {
    static const City city;
    return city;
}

// The engine's side: one object with a box collider per block.
void BuildEngineCity() {
    // Google Benchmark may call a benchmark function several times while it settles the iteration
    // count, and two benchmarks share this city. The flag keeps the engine from booting again and
    // the blocks from being added twice.
    static bool built = false;
    if (built) return;
    built = true;
    Engine::Boot();
    for (const Box& b : TheCity().boxes) {
        GameObject* g = GameObject::Create("block");
        g->transform()->position(b.center);
        g->AddComponent<BoxCollider>()->size(b.size);
    }
    // No frame is stepped here, so the new positions are passed to physics explicitly before the
    // first query.
    Physics::SyncTransforms();
}

// The library's side: a collision world with one static box object per block.
struct RawWorld {
    // Declaration order matters: the world is built from pointers to the three members above it,
    // and reverse destruction lets them outlive it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    RawWorld() {
        for (const Box& b : TheCity().boxes) {
            // Bullet takes half extents: a block of 10 x 30 x 8 becomes 5, 15, 4.
            auto shape = std::make_unique<btBoxShape>(
                btVector3(b.size.x * 0.5f, b.size.y * 0.5f, b.size.z * 0.5f));
            shape->setMargin(0.0f);
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                                  btVector3(b.center.x, b.center.y, b.center.z)));
            // The world stores a raw pointer. Moving the unique_ptr into the vector afterwards
            // leaves the object at its address, so the pointer stays valid.
            world.addCollisionObject(object.get());
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(object));
        }
        world.updateAabbs();
    }
    // The vectors are declared after the world and so are freed before it. Taking the objects out
    // first keeps the world's own destructor from touching freed ones.
    ~RawWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

RawWorld& Raw() {
    static RawWorld raw;
    return raw;
}

btVector3 B(const Vector3& v) {
    return {v.x, v.y, v.z};
}

void Finish(benchmark::State& state, int hits) {
    state.SetItemsProcessed(state.iterations() * kQueries);
    // An inverted rate gives elapsed seconds divided by the count; scaling the count by 1e-9 turns
    // that into nanoseconds. With 100 iterations of 10,000 queries in 0.5 s, the count is 0.001
    // and the result 500 ns.
    state.counters["ns_per_query"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kQueries * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Hits come from the last iteration only, since the loops reset them. Engine and library
    // should show similar shares, or their times do not compare like with like.
    state.counters["hit_share"] = static_cast<double>(hits) / kQueries;
}

void BM_Raycast_Engine(benchmark::State& state) {
    // Set-up stays ahead of the timed loop, so the cost of building the city is not measured.
    BuildEngineCity();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        RaycastHit hit;
        for (const Query& q : TheCity().queries) {
            hits += Physics::Raycast(q.origin, q.direction, hit, kReach) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    Finish(state, hits);
}

void BM_Raycast_Library(benchmark::State& state) {
    RawWorld& raw = Raw();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Query& q : TheCity().queries) {
            btVector3 from = B(q.origin), to = B(q.origin + q.direction * kReach);
            // A new callback for each ray: it remembers the closest fraction found so far, which
            // would cut the next ray short.
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            raw.world.rayTest(from, to, cb);
            hits += cb.hasHit() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    Finish(state, hits);
}

void BM_SphereCast_Engine(benchmark::State& state) {
    BuildEngineCity();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        RaycastHit hit;
        for (const Query& q : TheCity().queries) {
            hits += Physics::SphereCast(q.origin, kRadius, q.direction, hit, kReach) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    Finish(state, hits);
}

void BM_SphereCast_Library(benchmark::State& state) {
    RawWorld& raw = Raw();
    // One shape serves all sweeps, so building it is not part of the timing.
    btSphereShape sphere(kRadius);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Query& q : TheCity().queries) {
            btVector3 from = B(q.origin), to = B(q.origin + q.direction * kReach);
            btCollisionWorld::ClosestConvexResultCallback cb(from, to);
            // Both rotations are identity, so the sweep is a pure translation of the centre over
            // kReach; the sphere's surface reaches kRadius further.
            raw.world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), cb);
            hits += cb.hasHit() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    Finish(state, hits);
}

// The time shown is for a whole pass of kQueries casts: 5 ms there means 500 ns in ns_per_query.
BENCHMARK(BM_Raycast_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raycast_Library)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SphereCast_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SphereCast_Library)->Unit(benchmark::kMillisecond);

}  // namespace
