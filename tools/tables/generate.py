"""Makes the tables that are too regular to keep by hand. Usage: generate.py ASSETS OUTPUT"""

import json
import sys
from pathlib import Path

import orders
import trade


def main(assets, output):
    def read(name):
        return json.loads((assets / f"{name}.json").read_text(encoding="utf-8"))

    goods, order_design, trade_design = read("design/goods"), read("design/orders"), read("design/trade")
    maps = read("tables/Maps")

    tasks = orders.make_tasks(order_design, goods)
    ramp, opens_at = orders.make_ramp(tasks, maps)
    tables = {
        "Tasks": tasks,
        "ExtraTasks": orders.make_extra_tasks(order_design, goods, maps, opens_at, read("tables/CurrencyRewards")),
        "LevelRamp": ramp,
        "Sales": trade.make_sales(trade_design, goods),
        "Duplicates": trade.make_duplicates(trade_design, goods),
    }

    output.mkdir(parents=True, exist_ok=True)
    for key, table in tables.items():
        rows = ",\n".join(f"  {json.dumps(name)}: {json.dumps(row)}" for name, row in table.items())
        (output / f"{key}.json").write_text(f"{{\n{rows}\n}}\n", encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
