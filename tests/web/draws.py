"""The game's draws for a seed, as the program makes them, and the first seed that gives the
draws a test wants."""


def mt19937_draws(seed):
    """The game's draws for a seed: std::mt19937's output, 24 bits of it as a float."""
    state = [seed & 0xFFFFFFFF]
    for i in range(1, 624):
        previous = state[-1]
        state.append((1812433253 * (previous ^ (previous >> 30)) + i) & 0xFFFFFFFF)
    index = 624
    while True:
        if index == 624:
            for i in range(624):
                y = (state[i] & 0x80000000) | (state[(i + 1) % 624] & 0x7FFFFFFF)
                state[i] = state[(i + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            index = 0
        y = state[index]
        index += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        y ^= y >> 18
        yield (y >> 8) / 16777216


def first_seed(wanted):
    """The first seed whose first four draws (a question and its answer) are as wanted."""
    for seed in range(1, 100000):
        draws = mt19937_draws(seed)
        if wanted([next(draws) for _ in range(4)]):
            return seed
    raise AssertionError("no seed gives the draws wanted")
