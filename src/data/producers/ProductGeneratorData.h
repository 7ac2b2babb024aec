#pragma once

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

enum class ProductGeneratorType { Tap, Around };

/// Says when and where a producer places its products.
struct ProductGeneratorData : Record {
    static const KindTable<ProductGeneratorData>& Kinds();

    virtual ProductGeneratorType Type() const = 0;
    const FieldTable& Fields() const override;
};

/// On a tap, in the nearest free cell.
struct TapProductGeneratorData : ProductGeneratorData {
    ProductGeneratorType Type() const override { return ProductGeneratorType::Tap; }
};

/// By itself, in the free cells around it.
struct AroundProductGeneratorData : ProductGeneratorData {
    ProductGeneratorType Type() const override { return ProductGeneratorType::Around; }
};

} // namespace Korvel::Merge
