#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIComponentIndex.h"

namespace engine {
namespace {

int Depth(const Transform* t) {
  int d = 0;
  for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
  return d;
}

bool IsUnder(const Transform* t, const Transform& root) {
  for (; t; t = t->parent())
    if (t == &root) return true;
  return false;
}

// Whether a comes before b in a walk of the tree that visits a parent before its
// children and children in sibling order. Both lie under one root.
bool VisitedBefore(const Transform* a, const Transform* b) {
  if (a == b) return false;
  int da = Depth(a), db = Depth(b);
  const Transform* pa = a;
  const Transform* pb = b;
  for (; da > db; --da) pa = pa->parent();
  for (; db > da; --db) pb = pb->parent();
  if (pa == pb) return pb == a;  // one holds the other: the holder comes first
  while (pa->parent() != pb->parent()) {
    pa = pa->parent();
    pb = pb->parent();
  }
  return pa->GetSiblingIndex() < pb->GetSiblingIndex();
}

// An object's size fitter is set before its layout group.
bool RunsBefore(const UIBehaviour* a, const UIBehaviour* b) {
  const Transform* ta = a->transform();
  const Transform* tb = b->transform();
  if (ta != tb) return VisitedBefore(ta, tb);
  return (a->uiKind() & UIBehaviour::kSizeFitter) && !(b->uiKind() & UIBehaviour::kSizeFitter);
}

void SetLayout(UIBehaviour* c) {
  if (c->uiKind() & UIBehaviour::kSizeFitter) {
    static_cast<ContentSizeFitter*>(c)->SetLayout();
  } else {
    static_cast<LayoutGroup*>(c)->SetLayout();
  }
}

}  // namespace

void LayoutRebuilder::Rebuild(Transform& root) {
  UIComponentIndex& index = UIBehaviour::Index();
  std::vector<UIBehaviour*>& run = index.layoutScratch();
  run.clear();
  for (UIBehaviour* c : index.layouts())
    if (c->enabled() && c->gameObject()->activeInHierarchy() && IsUnder(c->transform(), root)) run.push_back(c);
  // Insertion sort: stable, allocation-free, and the list is nearly in order
  // already, since screens attach their layouts as they build downwards.
  for (size_t i = 1; i < run.size(); ++i) {
    UIBehaviour* c = run[i];
    size_t j = i;
    for (; j > 0 && RunsBefore(c, run[j - 1]); --j) run[j] = run[j - 1];
    run[j] = c;
  }
  for (size_t i = 0; i < run.size(); ++i) SetLayout(run[i]);
}

}  // namespace engine
