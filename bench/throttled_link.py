"""A throttled link on the loopback interface, for the benchmarks of a visit on a slow network.

A TCP relay to a server's port that delays every connection's opening by a round trip and every
byte by half a round trip each way, and passes the bytes of all connections, in each direction,
through one queue at the link's rate; it counts every byte it passes. With no round trip and no
rate it only counts them.
"""

import asyncio
import threading


class Link:
    """One direction of the link: every byte of every connection through one queue."""

    def __init__(self, rate, delay):
        self.rate, self.delay, self.free = rate, delay, 0.0

    def arrival(self, count, now):
        self.free = max(now, self.free) + (count * 8 / self.rate if self.rate else 0.0)
        return self.free + self.delay


class Relay:
    """A TCP relay on the loopback interface to the server's port, through the two links;
    rates of None pass the bytes as fast as they come."""

    def __init__(self, target_port, round_trip=0.0, down=None, up=None):
        self.target_port, self.round_trip = target_port, round_trip
        self.down, self.up = Link(down, round_trip / 2), Link(up, round_trip / 2)
        self.bytes = 0
        self.writers = set()
        self.loop = asyncio.new_event_loop()
        threading.Thread(target=self.loop.run_forever, daemon=True).start()
        self.server = self.call(asyncio.start_server(self.connection, "127.0.0.1", 0))
        self.port = self.server.sockets[0].getsockname()[1]

    def call(self, coroutine):
        return asyncio.run_coroutine_threadsafe(coroutine, self.loop).result(30)

    async def connection(self, client_reader, client_writer):
        self.writers.add(client_writer)
        await asyncio.sleep(self.round_trip)  # the connection's handshake
        try:
            server_reader, server_writer = await asyncio.open_connection(
                "127.0.0.1", self.target_port)
        except OSError:
            client_writer.close()
            return
        self.writers.add(server_writer)
        await asyncio.gather(self.pipe(client_reader, server_writer, self.up),
                             self.pipe(server_reader, client_writer, self.down))

    async def pipe(self, reader, writer, link):
        queue = asyncio.Queue()

        async def deliver():
            while True:
                when, data = await queue.get()
                await asyncio.sleep(max(0.0, when - self.loop.time()))
                if data is None:
                    break
                try:
                    writer.write(data)
                    await writer.drain()
                except OSError:
                    break
            writer.close()
            self.writers.discard(writer)

        sender = asyncio.ensure_future(deliver())
        try:
            while data := await reader.read(16384):
                self.bytes += len(data)
                queue.put_nowait((link.arrival(len(data), self.loop.time()), data))
        except OSError:
            pass
        queue.put_nowait((link.free + link.delay, None))
        await sender

    async def close_all(self):
        self.server.close()
        for writer in list(self.writers):
            writer.close()
        tasks = [task for task in asyncio.all_tasks() if task is not asyncio.current_task()]
        for task in tasks:
            task.cancel()
        await asyncio.gather(*tasks, return_exceptions=True)

    def stop(self):
        self.call(self.close_all())
        self.loop.call_soon_threadsafe(self.loop.stop)

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"
