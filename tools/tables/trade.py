"""What items sell for, and which of them a merge may double in a bubble."""

MONEY_REWARD, BUBBLE_OBSTACLE, DIAMOND_PRICE = 0, 5, 3


def make_sales(design, goods):
    prices = {
        chain: [max(level + 1, round(design["SalePerEnergy"] * row["Energy"] * 2**level)) for level in range(row["Levels"])]
        for chain, row in goods.items()
    }
    return {
        chain: {str(level): {"Type": MONEY_REWARD, "CuT": "Money", "A": amount} for level, amount in enumerate(amounts)}
        for chain, amounts in (prices | design["Parts"]).items()
    }


def make_duplicates(design, goods):
    bubbles = design["Bubbles"]
    first = bubbles["FromItemLevel"]

    def row(level):
        return {
            "W": bubbles["Chance"],
            "Ob": {"Type": BUBBLE_OBSTACLE, "Du": bubbles["Seconds"], "C": {"Type": DIAMOND_PRICE, "A": 1}},
            "Prs": [{"Pr": {"I": "Money", "O": (level - first) // 2}, "W": 1}],
        }

    return {chain: {str(level): row(level) for level in range(first, good["Levels"])} for chain, good in goods.items()}
