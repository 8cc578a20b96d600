/*
 * Simulates a rope by moving particle positions and deriving velocities from the result.
 * RebuildConstraints turns elements, pins and links into inverse masses, strands, bends and
 * tethers. Step then splits the time into substeps: each predicts positions, places pins, corrects
 * positions constraint by constraint, and reads velocities from the distance moved. An inverse
 * mass `w_` of 0 marks a pinned particle, which the solvers leave where its pin put it. Call
 * RebuildConstraints after Load and whenever elements, the pinned set or links change, because
 * Step relies on its tables.
 */
#include "engine/rope/RopeSimulation.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"

namespace engine {
namespace {
// Lengths below this have no usable direction and would make the divisions blow up.
constexpr float kEpsilon = 1e-7f;
}  // namespace

void RopeSimulation::Clear() {
  x_.clear();
  prev_.clear();
  v_.clear();
  mass_.clear();
  w_.clear();
  radius_.clear();
  pinned_.clear();
  elements_.clear();
  strands_.clear();
  bends_.clear();
  tethers_.clear();
  linkTetherAnchor_.clear();
  linkTetherLength_.clear();
}

// Joins consecutive particles with elements as long as their starting distance. Missing masses and
// radii fall back to defaults, and the mass floor keeps the inverse mass at or below about 10000.
// A single particle gets no elements.
void RopeSimulation::Load(const std::vector<Vector3>& positions, const std::vector<float>& masses,
                          const std::vector<float>& radii) {
  Clear();
  const size_t n = positions.size();
  x_ = positions;
  prev_ = positions;
  v_.assign(n, Vector3(0));
  mass_.resize(n);
  w_.resize(n);
  radius_.resize(n);
  pinned_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    mass_[i] = i < masses.size() ? std::max(masses[i], 1e-4f) : 0.1f;
    w_[i] = 1.0f / mass_[i];
    radius_[i] = i < radii.size() ? radii[i] : 0.05f;
  }
  for (size_t i = 0; i + 1 < n; ++i)
    elements_.push_back({static_cast<int>(i), static_cast<int>(i + 1), Distance(positions[i], positions[i + 1])});
}

void RopeSimulation::SetPosition(int i, const Vector3& p) {
  if (i < 0 || i >= particleCount()) return;
  // The velocity is left as it was, so a moved particle keeps its momentum.
  x_[static_cast<size_t>(i)] = p;
  prev_[static_cast<size_t>(i)] = p;
}

void RopeSimulation::SetMass(int i, float m) {
  if (i < 0 || i >= particleCount()) return;
  const auto k = static_cast<size_t>(i);
  mass_[k] = std::max(m, 1e-4f);
  // A pinned particle stays immovable; its new mass is stored and takes effect once a rebuild
  // finds it unpinned.
  w_[k] = pinned_[k] ? 0.0f : 1.0f / mass_[k];
}

void RopeSimulation::RebuildConstraints(const std::vector<Pin>& pins, const std::vector<BodyLink>& links,
                                        bool tethers) {
  const size_t n = x_.size();
  // Pins are collected afresh, so particles released since the last rebuild get their inverse mass
  // back below.
  std::fill(pinned_.begin(), pinned_.end(), 0);
  for (const Pin& p : pins)
    if (p.particle >= 0 && static_cast<size_t>(p.particle) < n) pinned_[static_cast<size_t>(p.particle)] = 1;
  for (size_t i = 0; i < n; ++i) w_[i] = pinned_[i] ? 0.0f : 1.0f / mass_[i];
  // The solvers index particles by element without range checks, so bad elements have to go here.
  // An element joining a particle to itself has no direction.
  std::erase_if(elements_, [n](const RopeElement& e) {
    return e.particle1 < 0 || e.particle2 < 0 || static_cast<size_t>(e.particle1) >= n ||
           static_cast<size_t>(e.particle2) >= n || e.particle1 == e.particle2;
  });

  // Strands and bending triplets follow runs of elements that share a particle.
  strands_.clear();
  bends_.clear();
  // The order of elements matters, as just neighbours in the list are joined. Elements 0-1, 1-2
  // and 3-4 give strands 0 to 2 and 3 to 4, and one bend (0, 1, 2). The first element takes the
  // else branch, so strands_.back() exists by the time it is used.
  for (size_t e = 0; e < elements_.size(); ++e) {
    const RopeElement& el = elements_[e];
    if (e > 0 && elements_[e - 1].particle2 == el.particle1) {
      strands_.back().lastParticle = el.particle2;
      bends_.push_back({elements_[e - 1].particle1, el.particle1, el.particle2});
    } else {
      strands_.push_back({el.particle1, el.particle2});
    }
  }

  // Tethers: each particle may be no farther from its nearest pinned particle
  // (along the rope) than the rope between them is long.
  std::vector<std::array<std::pair<int, float>, 2>> next(n, {std::pair{-1, 0.0f}, std::pair{-1, 0.0f}});
  // Each particle has two neighbour slots, with -1 for none; a third neighbour would overwrite the
  // second slot.
  auto link = [&](int a, int b, float len) {
    auto& slots = next[static_cast<size_t>(a)];
    (slots[0].first < 0 ? slots[0] : slots[1]) = {b, len};
  };
  for (const RopeElement& el : elements_) {
    link(el.particle1, el.particle2, el.restLength);
    link(el.particle2, el.particle1, el.restLength);
  }
  std::vector<float> best(n, -1.0f);
  std::vector<int> anchor(n, -1);
  // Walks outwards from each pinned particle in both directions, adding rest lengths and keeping
  // the shortest total per particle. With a pin at 0 and elements of 0.25, particle 4 gets length
  // 1. With a second pin at 8, particle 5 gets 0.75 from that one instead of 1.25.
  for (size_t a = 0; a < n && tethers; ++a) {
    if (!pinned_[a]) continue;
    for (int dir = 0; dir < 2; ++dir) {
      int from = static_cast<int>(a);
      auto [at, len] = next[a][static_cast<size_t>(dir)];
      float total = len;
      // The guard ends the walk on a closed loop, and a torn end ends it through -1.
      for (size_t guard = 0; at >= 0 && guard < n; ++guard) {
        auto k = static_cast<size_t>(at);
        // Particles beyond another pin are nearer to that one.
        if (pinned_[k]) break;
        if (best[k] < 0 || total < best[k]) {
          best[k] = total;
          anchor[k] = static_cast<int>(a);
        }
        auto [n0, l0] = next[k][0];
        auto [n1, l1] = next[k][1];
        // Of the two neighbours, take the one the walk did not come from.
        int step = n0 == from ? n1 : n0;
        float stepLen = n0 == from ? l1 : l0;
        from = at;
        at = step;
        total += stepLen;
      }
    }
  }
  tethers_.clear();
  for (size_t i = 0; i < n; ++i)
    if (anchor[i] >= 0) tethers_.push_back({static_cast<int>(i), anchor[i], best[i]});
  // A linked body point takes over the tether of the particle it holds, so a heavy body cannot
  // draw the rope out beyond its length. Anchor -1 means no tether.
  linkTetherAnchor_.assign(links.size(), -1);
  linkTetherLength_.assign(links.size(), 0.0f);
  for (size_t l = 0; l < links.size(); ++l) {
    int p = links[l].particle;
    if (p < 0 || static_cast<size_t>(p) >= n) continue;
    linkTetherAnchor_[l] = anchor[static_cast<size_t>(p)];
    linkTetherLength_[l] = best[static_cast<size_t>(p)];
  }
}

void RopeSimulation::Step(float dt, const Settings& s, std::vector<Pin>& pins, std::vector<BodyLink>& links,
                          const std::vector<Collider*>& colliders) {
  if (dt <= 0 || x_.empty()) return;
  const int substeps = std::clamp(s.substeps, 1, 64);
  const float h = dt / static_cast<float>(substeps);
  for (BodyLink& l : links) {
    // x and v are working copies; point and velocity keep the starting state for the difference
    // taken at the end.
    l.x = l.point;
    l.v = l.velocity;
  }
  for (int k = 0; k < substeps; ++k) {
    // Pins move evenly over the step: with 4 substeps t is 0.25, 0.5, 0.75 and 1, so they end
    // exactly at `to`.
    const float t = static_cast<float>(k + 1) / static_cast<float>(substeps);
    // Comes before the pins are placed, because it saves prev_; a pinned particle's velocity then
    // reflects its pin's movement.
    Predict(h, s, links);
    for (const Pin& p : pins)
      if (p.particle >= 0 && p.particle < particleCount()) x_[static_cast<size_t>(p.particle)] = LerpUnclamped(p.from, p.to, t);
    // One pass of each solver per substep, so more substeps make the rope stiffer. Later
    // corrections win over earlier ones, which is why collisions and the plane follow the
    // constraints that pull on the rope.
    SolveElements(h, s);
    SolveBending(h, s);
    SolveLinks(links);
    SolveTethers(links);
    SolveCollisions(s, colliders);
    KeepOnPlane(s);
    UpdateVelocities(h, links);
  }
  // Predict added gravity to move the body point; taking it out leaves just the rope's pull. A
  // point the rope never tugged ends at velocity + gravity * dt and so reports zero, up to
  // rounding.
  for (BodyLink& l : links) l.velocityChange = l.v - l.velocity - l.gravity * dt;
}

void RopeSimulation::Predict(float h, const Settings& s, std::vector<BodyLink>& links) {
  // Dividing keeps the factor between 0 and 1 for any damping of zero or more, so large values
  // slow the rope but never reverse it. Damping 10 with h = 0.01 gives 1 / 1.1, about 0.91.
  const float damp = 1.0f / (1.0f + s.damping * h);
  for (size_t i = 0; i < x_.size(); ++i) {
    prev_[i] = x_[i];
    if (w_[i] == 0) continue;
    v_[i] = (v_[i] + s.gravity * h) * damp;
    x_[i] += v_[i] * h;
  }
  for (BodyLink& l : links) {
    l.v += l.gravity * h;
    l.prev = l.x;
    l.x += l.v * h;
  }
}

void RopeSimulation::SolveElements(float h, const Settings& s) {
  // Dividing by h squared turns compliance into a term comparable with inverse mass, so softness
  // depends less on the substep length. Zero makes the element rigid.
  const float stretchAlpha = s.stretchCompliance / (h * h);
  // With maxCompression 0.2, an element of rest length 0.25 may shrink to 0.2 before it pushes
  // back.
  const float shortest = 1.0f - std::clamp(s.maxCompression, 0.0f, 1.0f);
  for (const RopeElement& e : elements_) {
    const auto i = static_cast<size_t>(e.particle1), j = static_cast<size_t>(e.particle2);
    Vector3 d = x_[j] - x_[i];
    float len = Magnitude(d);
    if (len < kEpsilon) continue;
    float c = 0, alpha = 0;
    if (len > e.restLength) {
      c = len - e.restLength;
      alpha = stretchAlpha;
    } else if (len < e.restLength * shortest) {
      // alpha stays 0 here, so even an elastic rope resists over-compression rigidly.
      c = len - e.restLength * shortest;
    } else {
      continue;
    }
    // The correction is shared by inverse mass. Two equal particles 0.1 too far apart each move
    // 0.05 when alpha is 0; if one is pinned, the other moves the full 0.1. Two pinned ends
    // without compliance sum to 0 and are skipped.
    float wsum = w_[i] + w_[j] + alpha;
    if (wsum <= 0) continue;
    Vector3 corr = d * (c / (wsum * len));
    x_[i] += corr * w_[i];
    x_[j] -= corr * w_[j];
  }
}

void RopeSimulation::SolveBending(float h, const Settings& s) {
  const float alpha = s.bendCompliance / (h * h);
  const float slack = std::max(s.maxBending, 0.0f);
  for (const Bend& b : bends_) {
    const auto ia = static_cast<size_t>(b.a), ib = static_cast<size_t>(b.b), ic = static_cast<size_t>(b.c);
    // Measures how far the middle particle lies from the midpoint of its neighbours; nothing
    // happens within the slack.
    Vector3 d = x_[ib] - (x_[ia] + x_[ic]) * 0.5f;
    float len = Magnitude(d);
    float c = len - slack;
    if (c <= 0 || len < kEpsilon) continue;
    // Each end moves the midpoint by half its own movement, and that half enters squared, hence
    // 0.25. With equal w of 10, alpha 0 and an excess of 0.075, sc is 0.005: the middle moves 0.05
    // and each end 0.025 the other way, closing the gap exactly.
    float wsum = w_[ib] + (w_[ia] + w_[ic]) * 0.25f + alpha;
    if (wsum <= 0) continue;
    Vector3 n = d / len;
    float sc = c / wsum;
    x_[ib] -= n * (w_[ib] * sc);
    x_[ia] += n * (w_[ia] * sc * 0.5f);
    x_[ic] += n * (w_[ic] * sc * 0.5f);
  }
}

void RopeSimulation::SolveLinks(std::vector<BodyLink>& links) {
  for (BodyLink& l : links) {
    if (l.particle < 0 || l.particle >= particleCount()) continue;
    const auto p = static_cast<size_t>(l.particle);
    Vector3 d = l.x - x_[p];
    float len = Magnitude(d);
    if (len < kEpsilon) continue;
    Vector3 n = d / len;
    Vector3 kn = l.inverseMass * n;
    // Dot(n, kn) is the body's inverse mass along n at this point, rotation included. A heavy body
    // gives a small value, so the particle does most of the moving.
    float wsum = w_[p] + Dot(n, kn);
    if (wsum <= 0) continue;
    float sc = len / wsum;
    x_[p] += n * (w_[p] * sc);
    // Moves along kn, not n, because an off-centre pull can shift the point sideways as well.
    l.x -= kn * sc;
  }
}

void RopeSimulation::SolveTethers(std::vector<BodyLink>& links) {
  for (const Tether& t : tethers_) {
    const auto p = static_cast<size_t>(t.particle), a = static_cast<size_t>(t.anchor);
    Vector3 d = x_[p] - x_[a];
    float len = Magnitude(d);
    // Pulls straight back to the allowed length and leaves the anchor alone; a slack tether does
    // nothing. This limits the stretch that a single element pass leaves in a long rope.
    if (len > t.length && len > kEpsilon) x_[p] = x_[a] + d * (t.length / len);
  }
  // The tables date from the last rebuild, so the second bound covers a list of links that has
  // grown since.
  for (size_t l = 0; l < links.size() && l < linkTetherAnchor_.size(); ++l) {
    const int anchor = linkTetherAnchor_[l];
    if (anchor < 0) continue;
    const Vector3 a = x_[static_cast<size_t>(anchor)];
    Vector3 d = links[l].x - a;
    float len = Magnitude(d);
    if (len > linkTetherLength_[l] && len > kEpsilon) links[l].x = a + d * (linkTetherLength_[l] / len);
  }
}

void RopeSimulation::SolveCollisions(const Settings& s, const std::vector<Collider*>& colliders) {
  if (colliders.empty()) return;
  const float friction = std::clamp(s.friction, 0.0f, 1.0f);
  for (size_t i = 0; i < x_.size(); ++i) {
    // Pinned particles follow their pins even through colliders.
    if (w_[i] == 0) continue;
    for (Collider* c : colliders) {
      Vector3 n;
      float depth = 0;
      if (!c->SphereContact(x_[i], radius_[i], n, depth)) continue;
      x_[i] += n * depth;
      // Measured after the push-out. The part of the substep's movement along the surface is
      // reduced by friction: 1 cancels the sliding, 0 leaves it.
      Vector3 moved = x_[i] - prev_[i];
      x_[i] -= (moved - n * Dot(moved, n)) * friction;
    }
  }
}

void RopeSimulation::KeepOnPlane(const Settings& s) {
  if (!s.planar) return;
  // Unit length makes the dot product below the distance to the plane, which is then removed.
  const Vector3 n = Normalized(s.planeNormal);
  for (size_t i = 0; i < x_.size(); ++i)
    if (w_[i] != 0) x_[i] -= n * Dot(x_[i] - s.planePoint, n);
}

// Must be the last stage of a substep: every correction made since prev_ was saved becomes
// velocity here, including stops at colliders.
void RopeSimulation::UpdateVelocities(float h, std::vector<BodyLink>& links) {
  const float inv = 1.0f / h;
  for (size_t i = 0; i < x_.size(); ++i) v_[i] = (x_[i] - prev_[i]) * inv;
  for (BodyLink& l : links) l.v = (l.x - l.prev) * inv;
}

Bounds RopeSimulation::ComputeBounds(float grow) const {
  if (x_.empty()) return {};
  Vector3 mn = x_[0], mx = x_[0];
  float r = 0;
  for (size_t i = 0; i < x_.size(); ++i) {
    mn = glm::min(mn, x_[i]);
    mx = glm::max(mx, x_[i]);
    r = std::max(r, radius_[i]);
  }
  // The box is padded on all sides by the largest particle radius plus `grow`.
  return Bounds::FromMinMax(mn - Vector3(r + grow), mx + Vector3(r + grow));
}

}  // namespace engine
