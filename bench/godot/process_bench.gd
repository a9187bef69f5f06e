# Godot 3's per-frame cost of nodes with a trivial _process, the peer of the engine's dispatch:
#   (cd "$(mktemp -d)" && godot3-server --no-window -s REPO/bench/godot/process_bench.gd -- NODES)
# (from a folder of its own: without a project Godot writes its logs/ into the current folder)
# Adds NODES plain nodes whose script's _process does nothing, lets 100 frames pass, then prints the
# mean time of the next 1,000 frames in microseconds.
extends SceneTree

var _frames = 0
var _start = 0

func _init():
	# As fast as it goes: no frame cap, no sleeping between frames.
	Engine.target_fps = 0
	OS.low_processor_usage_mode = false
	OS.vsync_enabled = false
	# The server cannot draw, so each frame it sleeps this long; the measurement wants the work alone.
	OS.low_processor_usage_mode_sleep_usec = 0
	var count = 10000
	var args = OS.get_cmdline_args()
	if args.size() > 0:
		count = int(args[args.size() - 1])
	var script = GDScript.new()
	script.source_code = "extends Node\nfunc _process(delta):\n\tpass\n"
	script.reload()
	for i in range(count):
		var node = Node.new()
		node.set_script(script)
		get_root().add_child(node)
	print("nodes: ", count)

func _idle(_delta):
	_frames += 1
	if _frames == 100:
		_start = OS.get_ticks_usec()
	elif _frames == 1100:
		print("mean frame: ", (OS.get_ticks_usec() - _start) / 1000.0, " us")
		quit()
	return false
