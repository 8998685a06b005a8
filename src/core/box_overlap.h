// The strict rectangle overlap of the geometry functions (a shared edge is no overlap), inline for the
// loops that test every ice block against every enemy and bullet, over any record with left, top, right
// and bottom; and a box that encloses a set of such records, to skip a whole set at once.
#pragma once

template <class A, class B>
inline bool BoxesOverlap(const A& a, const B& b) {
  return b.right > a.left && b.bottom > a.top && b.left < a.right && b.top < a.bottom;
}

struct EnclosingBox {
  bool any = false;
  double left = 0, top = 0, right = 0, bottom = 0;

  template <class R>
  void Add(const R& r) {
    if (!any) {
      any = true;
      left = r.left;
      top = r.top;
      right = r.right;
      bottom = r.bottom;
      return;
    }
    if (r.left < left) left = r.left;
    if (r.top < top) top = r.top;
    if (r.right > right) right = r.right;
    if (r.bottom > bottom) bottom = r.bottom;
  }
  // False only when `r` can overlap none of the records added.
  template <class R>
  bool MayOverlap(const R& r) const {
    return any && BoxesOverlap(*this, r);
  }
};
