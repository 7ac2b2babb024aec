#include "ui/screens/book/BookContent.h"

#include "ui/screens/book/BookContentItem.h"

namespace Korvel::Merge {

std::vector<Ref<BookContentItem>> BookContent::Items() const {
    return Content().GetAllInChildren<BookContentItem>(Inactive::Include);
}

void BookContent::OnStart() {
    BaseTabViewContent::OnStart();
    Routines::Start(*this, Arrange());
}

Routine BookContent::Arrange() {
    // A tab made over several frames is arranged once its last section is made.
    const auto whole = [this] { return _whole; };
    co_await Wait::Until(whole);
    co_await Wait::NextFrame();
    for (const auto& section : Items())
        section->Adjust();
    co_await Wait::NextFrame();
    _list.Freeze();
}

void BookContent::OnVisibilityChanged(bool visibility) {
    ScrollView().SetEnabled(visibility);
    BaseTabViewContent::OnVisibilityChanged(visibility);
}

} // namespace Korvel::Merge
