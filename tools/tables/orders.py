"""Customers for every player level and extra quest, and the level ramp that follows from what they pay."""

import itertools
import math

MONEY_REWARD, XP_REWARD, ITEM_REWARD, TOOL_PRICE = 0, 3, 4, 5
SMALLEST_ORDER = 2


class OrderBook:
    """Writes orders of a wanted size, taking turns among the goods so that none is forgotten."""

    def __init__(self, goods, names):
        self._goods = goods
        self._names = itertools.cycle(names)
        self._turn = 0
        self._last_ordered = {}
        self._owed = 0.0

    def energy(self, orders):
        return sum(self._goods[order["I"]]["Energy"] * 2 ** order["O"] for order in orders)

    def customer(self, orders, rewards):
        return {"Type": 0, "Na": next(self._names), "Os": orders, "Rws": rewards}

    def write(self, level, energy):
        """One or two orders worth about that energy. The rounding error carries over to the next customer."""
        wanted = energy + self._owed
        first, *others = self._longest_waiting(level)
        choices = [[order] for order in self._sizes(first)]
        choices += [[a, b] for a in self._sizes(first) for b in self._sizes(others[0] if others else first) if a != b]
        # A second order has to earn its place by fitting clearly better.
        orders = min(choices, key=lambda choice: abs(self.energy(choice) - wanted) + 0.08 * energy * len(choice))
        self._owed = wanted - self.energy(orders)
        for order in orders:
            self._turn += 1
            self._last_ordered[order["I"]] = self._turn
        return orders

    def _sizes(self, chain):
        return [{"I": chain, "O": level} for level in range(SMALLEST_ORDER, self._goods[chain]["Levels"])]

    def _longest_waiting(self, level):
        """The goods of a level, most overdue first. A recent arrival falls due three times as fast."""

        def overdue(chain):
            pace = 3 if level - self._goods[chain]["FromLevel"] < 2 else 1
            return pace * (self._turn + 1 - self._last_ordered.get(chain, -1000))

        return sorted((chain for chain, row in self._goods.items() if row["FromLevel"] <= level), key=overdue, reverse=True)


def item_reward(item):
    return {"Type": ITEM_REWARD, **item, "A": 1}


def paid(rewards, kind):
    return sum(reward["A"] for reward in rewards if reward["Type"] == kind)


def make_tasks(design, goods):
    book = OrderBook(goods, design["Customers"])
    rhythm = itertools.cycle(design["Rhythm"])
    tips = design["Tips"]
    tip_items = itertools.cycle(tips["Items"])
    served = itertools.count(1)

    def customer(level, orders):
        energy = book.energy(orders)
        rewards = [
            {"Type": MONEY_REWARD, "A": round(energy * design["MoneyPerEnergy"]) + 2},
            {"Type": XP_REWARD, "A": math.ceil(energy * design["ExperiencePerEnergy"])},
        ]
        if level >= tips["FromLevel"] and next(served) % tips["Every"] == 0:
            rewards.append(item_reward(next(tip_items)))
        return book.customer(orders, rewards)

    tasks = {}
    for key, row in design["Levels"].items():
        level = int(key)
        steps = [[customer(level, [order])] for order in design["Opening"]] if level == 1 else []
        for size in row["Steps"]:
            steps.append([customer(level, book.write(level, row["Energy"] * next(rhythm))) for _ in range(size)])
        tasks[key] = {"Ts": steps}
    return tasks


def make_ramp(tasks, maps):
    """Plays the game on paper, paying each quest as soon as the money is there.

    A level ends as its last step of customers arrives, so the row never runs empty. Returns the ramp and the
    player level at which each map opens.
    """
    quests = [(index, quest) for index, room in enumerate(maps) for quest in room["Qs"]]
    money = experience = 0
    ramp, opens_at = {}, {}
    for key, row in tasks.items():
        for step in row["Ts"]:
            ramp[key] = experience
            for customer in step:
                money += paid(customer["Rws"], MONEY_REWARD)
                experience += paid(customer["Rws"], XP_REWARD)
            while quests and quests[0][1]["C"]["A"] <= money:
                index, quest = quests.pop(0)
                opens_at.setdefault(index, int(key))
                money += paid(quest["Rws"], MONEY_REWARD) - quest["C"]["A"]
                experience += paid(quest["Rws"], XP_REWARD)
    if quests:
        raise SystemExit(f"Maps.json: the customers do not pay enough for the quests of {maps[quests[0][0]]['I']}")
    # The last level never ends.
    ramp.popitem()
    return ramp, opens_at


def tool_items(price, currency_rewards):
    """The fewest tool items that add up to a price."""
    left = price["A"]
    for level, reward in reversed(currency_rewards[price["I"]].items()):
        while left >= reward["A"]:
            left -= reward["A"]
            yield {"I": price["I"], "O": int(level)}


def make_extra_tasks(design, goods, maps, opens_at, currency_rewards):
    """One customer for each tool item that an extra quest needs, all in one step."""
    book = OrderBook(goods, reversed(design["Customers"]))
    tasks = {}
    for index, room in enumerate(maps):
        # Goods of the level before, since a thrifty player opens a map a little early.
        level = max(1, opens_at[index] - 1)
        energy = design["Levels"][str(level)]["Energy"]
        for number, quest in enumerate(room["EQs"]):
            if quest["C"]["Type"] == TOOL_PRICE:
                tools = tool_items(quest["C"], currency_rewards)
                step = [book.customer(book.write(level, energy), [item_reward(tool)]) for tool in tools]
                tasks[str(int(f"{index}{number}"))] = {"Ts": [step]}
    return tasks
