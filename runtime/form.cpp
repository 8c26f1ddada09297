/*
 * Builds a window's elements and pictures from its description, keeps the pointer properties in
 * step with the native window, and turns mouse input into Click and MouseMove handler calls. Every
 * mouse call hit-tests through element_at(). pressed_ and clicked_ carry a click's state across
 * press, double press and release, and fire() runs the first matching binding, handing any error
 * to the services.
 */
#include "runtime/form.h"

#include <exception>
#include <utility>

#include "runtime/error.h"
#include "runtime/platform.h"

namespace runtime {
namespace {

constexpr std::string_view kWindowElement = "Form";

// Calls the stored accessor for the file image. The Picture constructor then checks the bytes and
// throws runtime::Error if they are not a picture of that type.
Ref<Picture> load(const StoredPicture& stored) {
  return make<Picture>(stored.type, stored.bytes(), stored.hot_spot);
}

}  // namespace

// Twips become pixels by truncating division: a left of 1500 twips is 100 pixels, and 20 twips is
// 1.
PictureElement::PictureElement(const ElementDescription& description, Ref<Picture> picture)
    : description_(description),
      rect_{description.left / kTwipsPerPixel, description.top / kTwipsPerPixel,
            description.width / kTwipsPerPixel, description.height / kTwipsPerPixel},
      picture_(std::move(picture)) {}

Status PictureElement::read_picture(Ref<Picture>& picture) {
  picture = picture_;
  return 0;
}

// The icon loads before any element, so a bad picture anywhere throws out of the constructor.
// shown_ holds plain pointers to elements that elements_ keeps alive.
Form::Form(const Project& project, Services& services)
    : project_(project), services_(services), icon_(load(project.startup_form.icon)) {
  const auto& elements = project.startup_form.elements;
  elements_.reserve(elements.size());
  for (const auto& description : elements) {
    elements_.push_back(make<PictureElement>(description, load(description.picture)));
    if (description.shown) shown_.push_back(elements_.back().get());
  }
}

// Members of a control array (those with an index) never match, and the first match in stored
// order wins.
Ref<PictureElementApi> Form::element(std::string_view name) {
  for (auto& element : elements_)
    if (element->description().name == name && !element->description().index)
      return Ref<PictureElementApi>(element.get());
  return {};
}

Status Form::set_pointer_shape(Integer shape) {
  if (shape != kPointerDefault && shape != kPointerCustom) return status::kInvalidPropertyValue;
  // Without a native window the shape is only stored. If the native window fails, the old shape
  // stays.
  const Status status = native_ ? native_->apply_pointer(shape, pointer_image_.get()) : 0;
  if (status >= 0) pointer_shape_ = shape;
  return status;
}

Status Form::set_pointer_image(Picture* image) {
  // A pointer is made from an icon picture; a bitmap has no transparency to be one.
  if (image && image->type() != PictureType::Icon) return status::kInvalidPicture;
  // The image is applied before the reference is taken, so a failure keeps the old image; a null
  // image passes and clears it.
  const Status status = native_ ? native_->apply_pointer(pointer_shape_, image) : 0;
  if (status >= 0) pointer_image_ = Ref<Picture>(image);
  return status;
}

const PictureElement* Form::element_at(int x, int y) const {
  // Where shown elements overlap, the one earlier in stored order wins.
  for (const auto* element : shown_)
    if (element->rect().contains(x, y)) return element;
  return nullptr;
}

void Form::mouse_moved(int x, int y, Integer button, Integer shift) {
  // Client pixels become twips, so a move to x = 10 reports 150. With no element under the point,
  // the event goes to the window itself.
  const EventArgs args{nullptr, button, shift, static_cast<float>(x * kTwipsPerPixel),
                       static_cast<float>(y * kTwipsPerPixel)};
  fire(element_at(x, y), Event::MouseMove, args);
}

void Form::button_pressed(int x, int y, Integer button) {
  if (button == mouse::kLeftButton) pressed_ = element_at(x, y);
}

void Form::button_double_pressed(int x, int y, Integer button) {
  if (button != mouse::kLeftButton) return;
  // Traced: a click on element A sets clicked_ to A. A double press on A then leaves pressed_
  // null, so its release on A clears clicked_ and fires nothing. A double press on another element
  // B sets pressed_ to B, so a release on B clicks it.
  const PictureElement* element = element_at(x, y);
  // Where the first press clicked nothing, or clicked another element, this
  // press begins a click of its own.
  pressed_ = element != clicked_ ? element : nullptr;
}

void Form::button_released(int x, int y, Integer button, bool over_window) {
  if (button != mouse::kLeftButton) return;
  // Clearing pressed_ here means that a second release without a new press clicks nothing.
  const PictureElement* pressed = std::exchange(pressed_, nullptr);
  const PictureElement* released = over_window ? element_at(x, y) : nullptr;
  // Only a completed click on an element is one; the window's own click runs nothing.
  clicked_ = released == pressed ? released : nullptr;
  if (clicked_) fire(clicked_, Event::Click, EventArgs{});
}

void Form::fire(const PictureElement* element, Event event, const EventArgs& args) {
  const std::string_view name = element ? element->description().name : kWindowElement;
  for (const auto& binding : project_.bindings) {
    // Only the first binding for this name and event runs. Members of a control array share one
    // name and learn from the index which one fired.
    if (binding.element != name || binding.event != event) continue;
    EventArgs delivered = args;
    // The index is copied into a local, so the pointer in delivered stays valid while the handler
    // runs.
    Integer index = 0;
    if (element && element->description().index) {
      index = *element->description().index;
      delivered.index = &index;
    }
    // The window lives at least as long as its handler runs.
    Ref<Form> keep_alive(this);
    // Any standard exception from the handler becomes an error number for the services, so nothing
    // leaves through the platform's callback.
    try {
      binding.run(*this, delivered);
    } catch (const std::exception& failure) {
      services_.take_over_event_error(error_number_of(failure));
    }
    return;
  }
}

}  // namespace runtime
