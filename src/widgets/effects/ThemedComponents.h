#pragma once

#include "data/catalogues/UIDatas.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

// Each of these dresses its node from the current theme when it starts. What the theme lacks stays as it was built.

/// Adds the theme's template as a child.
class TemplateAddGameObject : public BaseComponent {
public:
    explicit TemplateAddGameObject(ViewGameObjectType type) : _type(type) {}

private:
    void OnStart() override;

    ViewGameObjectType _type;
};

/// Gives the image the theme's sprite.
class TemplatePrepareImage : public BaseComponent {
public:
    explicit TemplatePrepareImage(ViewSpriteType type) : _type(type) {}

private:
    void OnStart() override;

    ViewSpriteType _type;
};

/// Gives the label the theme's colour.
class TemplatePrepareTextColor : public BaseComponent {
public:
    explicit TemplatePrepareTextColor(ViewColorType type) : _type(type) {}

private:
    void OnStart() override;

    ViewColorType _type;
};

/// Gives the character the skin that is named after the player's theme.
class TemplatePrepareSkin : public BaseComponent {
private:
    void OnStart() override;
};

} // namespace Korvel::Merge
