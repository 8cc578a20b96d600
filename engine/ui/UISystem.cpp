#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIAtlas.h"

namespace engine {

UISystem* UISystem::Current() {
  Context* c = Context::TryCurrent();
  return c ? c->Find<UISystem>() : nullptr;
}

void UISystem::CollectRoots() {
  roots_.clear();
  for (Canvas* c : Context::Current().Require<CanvasRegistry>().canvases())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots_.push_back(c);
  // Stable: canvases of one order draw in the order they were enabled.
  std::stable_sort(roots_.begin(), roots_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void UISystem::UpdateCanvases() {
  CollectRoots();
  // Top canvases first: nested ones take their scale.
  for (Canvas* c : roots_)
    if (!c->transform()->parent()) c->UpdateRoot(Screen::width(), Screen::height());
  for (Canvas* c : roots_)
    if (c->transform()->parent()) c->UpdateRoot(Screen::width(), Screen::height());
}

void UISystem::Layout() {
  for (Canvas* c : roots_) LayoutRebuilder::Rebuild(*c->transform());
}

void UISystem::Batch() {
  while (lists_.size() < roots_.size()) lists_.push_back(std::make_unique<DrawList2D>());
  lastCommands_ = lastVertices_ = 0;
  for (size_t i = 0; i < roots_.size(); ++i) {
    batcher_.Build(*roots_[i], *lists_[i]);
    lastCommands_ += static_cast<int>(lists_[i]->commands.size());
    lastVertices_ += static_cast<int>(lists_[i]->vertices.size());
  }
  // Glyphs first drawn this frame reach the texture before it renders.
  UIAtlas::Shared().ApplyChanges();
}

void UISystem::Submit() {
  RenderService* renderer = RenderService::Current();
  if (!renderer) return;
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (lists_[i]->commands.empty()) continue;
    renderer->SubmitOverlay(*lists_[i], roots_[i]->sortingOrder, roots_[i]->eventCamera());
  }
}

void UISystem::LateUpdate() {
  UpdateCanvases();
  Layout();
  // Sizes and layout are what touches hit; draw lists only what is drawn.
  if (!RenderService::Drawing()) return;
  Batch();
  Submit();
}

const DrawList2D* UISystem::drawList(const Canvas* canvas) const {
  for (size_t i = 0; i < roots_.size() && i < lists_.size(); ++i)
    if (roots_[i] == canvas) return lists_[i].get();
  return nullptr;
}

}  // namespace engine
