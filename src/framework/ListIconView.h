// One cell's content in a scrolling icon list.
#pragma once

#include "framework/BaseView.h"

namespace game {

class ListIconView : public BaseView {
 public:
  /// The values of `IsClickFlag`: how the selected icon is marked.
  static constexpr int kTurningGlow = 1;
  static constexpr int kMarkerBelow = 2;

  /// Subclasses react to taps here.
  virtual void onClick(Vec2 /*point*/) {}
  virtual void onClick() {}

  void addBgFile(const std::string& file);
  void addFile(const std::string& file, float scale);
  void addMoreNode(Node* first, Node* second, float width, float height);
  void setIconContentSize(float width, float height);
  void onClickEffect(bool selected);

  /// The icon's id for its owner; an icon with a negative one cannot be dragged out.
  int getIconNum() const { return num_; }
  void setIconNum(int num) { num_ = num; }
  int getIconStyle() const { return style_; }
  void setIconStyle(int style) { style_ = style; }
  Node* getListView() const { return list_; }
  void setListView(Node* list) { list_ = list; }
  int getIsClickFlag() const { return marker_; }
  void setIsClickFlag(int marker) { marker_ = marker; }
  const std::string& getFileName() const { return fileName_; }
  void setFileName(std::string file) { fileName_ = std::move(file); }
  const std::string& getIconName() const { return iconName_; }
  void setIconName(std::string name) { iconName_ = std::move(name); }

 private:
  int num_ = 0;
  int style_ = 0;
  Weak<Node> list_;
  int marker_ = 0;
  std::string fileName_;
  std::string iconName_;
};

}  // namespace game
