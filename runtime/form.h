// A window created from its description: its elements and their pictures, its
// pointer properties, which element lies under a point, and the routing of
// mouse input to the bound handlers.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/description.h"
#include "runtime/form_api.h"

namespace runtime {

struct PixelRect {
  int left, top, width, height;
  bool contains(int x, int y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
};

class PictureElement : public PictureElementApi {
 public:
  PictureElement(const ElementDescription& description, Ref<Picture> picture);

  Status read_picture(Ref<Picture>& picture) override;

  const ElementDescription& description() const { return description_; }
  PixelRect rect() const { return rect_; }
  const Picture& picture() const { return *picture_; }

 private:
  const ElementDescription& description_;
  PixelRect rect_;
  Ref<Picture> picture_;
};

class Form : public FormApi {
 public:
  // Creates every element with its picture. Throws runtime::Error for a
  // stored picture that cannot be read.
  Form(const Project& project, Services& services);

  // Connects the native window that shows the form (it receives pointer changes).
  void attach(NativeWindow* native) { native_ = native; }

  // FormApi
  Services& services() override { return services_; }
  Ref<PictureElementApi> element(std::string_view name) override;
  Status set_pointer_shape(Integer shape) override;
  // Takes icon pictures only.
  Status set_pointer_image(Picture* image) override;

  // The program only sets the pointer properties; reading them is for tests and debuggers.
  Integer pointer_shape() const { return pointer_shape_; }
  const Picture* pointer_image() const { return pointer_image_.get(); }

  const WindowDescription& description() const { return project_.startup_form; }
  int client_width() const { return description().client_width / kTwipsPerPixel; }
  int client_height() const { return description().client_height / kTwipsPerPixel; }
  const Picture& icon() const { return *icon_; }
  // The elements that are painted, in stored order.
  std::span<const PictureElement* const> shown_elements() const { return shown_; }
  // The shown element under a client-area point, if any; hidden ones are background.
  const PictureElement* element_at(int x, int y) const;

  // Mouse input in client pixels, buttons and shift keys as mouse:: counts
  // them. The handlers run inside these calls, and no error leaves them.
  //
  // A click is a press and a release of the left button on one shown element
  // of `img`. The second press of a double click, as the system times and
  // places it, is a double-click event instead, which the program does not
  // handle: when it lands on the element that the first press clicked, its
  // release is no click. A release where the window does not show its client
  // area (outside it, or under another window) is no click either.
  void mouse_moved(int x, int y, Integer button, Integer shift);
  void button_pressed(int x, int y, Integer button);
  void button_double_pressed(int x, int y, Integer button);
  void button_released(int x, int y, Integer button, bool over_window);

 private:
  void fire(const PictureElement* element, Event event, const EventArgs& args);

  const Project& project_;
  Services& services_;
  NativeWindow* native_ = nullptr;
  Ref<Picture> icon_;
  std::vector<Ref<PictureElement>> elements_;
  std::vector<const PictureElement*> shown_;
  Integer pointer_shape_ = kPointerDefault;
  Ref<Picture> pointer_image_;
  const PictureElement* pressed_ = nullptr;  // where the left button went down
  const PictureElement* clicked_ = nullptr;  // what the last release clicked, if it did
};

}  // namespace runtime
