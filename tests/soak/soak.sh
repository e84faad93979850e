#!/usr/bin/env bash
# soak.sh BUILD SANITIZED-BUILD: the endurance runs, side by side. Each logs to BUILD/soak/.
set -euo pipefail
playtest=$1/playtest
maps_test=$1/test-maps
sanitized=$2/playtest
here=$(cd "$(dirname "$0")" && pwd)
logs=$1/soak
mkdir -p "$logs"

# The heap must not grow from trip to trip.
fifty_trips() {
    local buses=(PAR1200 ID770 visstaHI Nsenior) lines=(5511_ida 5504_ida 5507_volta 5207_ida "Pic x Uba")
    for trip in $(seq 50); do
        echo "trip ${buses[trip % 4]} Litoral \"${lines[trip % 5]}\""
        printf '%s\n' 'key C' 'drive 40' 'scene 0' 'wait 3' 'show heap objects' 'expect heap < 90' 'expect faults == 0'
    done
}

# Takes minutes of game time. A trip every five, since random play seldom gets far from the menus.
random_play() {
    for _ in $(seq $(($1 / 5))); do
        printf '%s\n' 'scene 0' 'monkey 60' 'scene 0' "trip $2" 'monkey 240' 'show scene objects time' 'expect faults == 0'
    done
}

# On a first run's settings, every routed line of the road edition meets traffic at least once a minute. One run a
# line, so that a quiet line does not hide the others.
meeting_traffic() {
    local failed=0 line
    while read -r line; do
        printf 'trip PAR1200 Litoral %s\nkey C\ndrive end\nshow quietest\nexpect quietest < 60\n' "$line" |
            "$playtest" - 2>&1 | grep -v '^\[' | sed "s/^/$line: /"
        [[ ${PIPESTATUS[1]} == 0 ]] || failed=1
    done < <(grep -o '^trip PAR1200 "Litoral" "[^"]*"' "$here/litoral-lines.play" | cut -d' ' -f4-)
    return $failed
}

# With collisions on, no moving traffic touches the bus on its way to the end of these lines, whatever the seed: on the
# highway, in the beach towns and at the junctions of the urban maps. What the careful driver runs into itself, a
# vehicle standing still or a parked car, is shown and not held against the traffic; the maps' tests keep the parking
# spots clear of the lanes.
touching_nothing() {
    local failed=0 drive edition bus map line seed
    for seed in 3 4 5 6 7 8; do
        for drive in 'road PAR1200 Litoral "Uba x Pic"' 'road PAR1200 Litoral 5511_ida' 'urban vip4 Litoral 5506_ida' \
            'urban t14 Valverde "101C-10 TP"' 'urban t14 "Polo Industrial" "1 TP"'; do
            eval "set -- $drive"
            edition=$1 bus=$2 map=$3 line=$4
            printf 'set temColisao 1\ntrip %s "%s" "%s"\nkey C\ndrive end\nshow trafficknocks standingknocks parkedknocks\n%s\n' \
                "$bus" "$map" "$line" 'expect trafficknocks == 0' |
                "$playtest" --edition "$edition" --seed "$seed" - 2>&1 | grep -v '^\[' | sed "s/^/$line, seed $seed: /"
            [[ ${PIPESTATUS[1]} == 0 ]] || failed=1
        done
    done
    return $failed
}

# The careful driver stops every 400 m or so, at junctions and stops, and backs up for five seconds at full throttle
# before driving on: no moving traffic touches the bus, whatever the seed, with collisions on or off (then traffic
# goes through the bus, and what the bus has backed into must not drive on inside it). What the bus backs into is shown.
backing_up() {
    local failed=0 seed at collisions
    for collisions in 1 0; do
        for seed in 3 4 5 6 7 8; do
            {
                printf '%s\n' "set temColisao $collisions" 'trip t14 Valverde "101C-10 TP"' 'key C'
                for at in 300 700 1100 1500 1900 2300 2700 3100; do
                    printf '%s\n' "drive until distance > $at" 'down Down' 'until speedkmh < 0.5' 'up Down' 'key R' \
                        'down Up' 'wait 5' 'up Up' 'down Down' 'until speedkmh < 0.5' 'up Down' 'key M' 'drive 15'
                done
                printf '%s\n' 'show trafficknocks standingknocks parkedknocks' 'expect trafficknocks == 0'
            } | "$playtest" --edition urban --seed "$seed" - 2>&1 | grep -v '^\[' |
                sed "s/^/collisions $collisions, seed $seed: /"
            [[ ${PIPESTATUS[1]} == 0 ]] || failed=1
        done
    done
    return $failed
}

same_seed_same_run() {
    diff <(random_play 10 'PAR1200 Litoral 5511_ida' | "$playtest" --seed 7 -) \
        <(random_play 10 'PAR1200 Litoral 5511_ida' | "$playtest" --seed 7 -)
}

declare -A runs
start() {
    bash -c "$2" >"$logs/$1.log" 2>&1 &
    runs[$1]=$!
}
export -f fifty_trips random_play meeting_traffic touching_nothing backing_up same_seed_same_run
export playtest sanitized here maps_test
# The graphics driver and fontconfig keep memory to the end on purpose.
export ASAN_OPTIONS=detect_leaks=0

start road-lines '"$playtest" "$here/litoral-lines.play"'
start urban-lines '"$playtest" --edition urban "$here/urban-lines.play"'
start traffic-pools '"$playtest" "$here/traffic-pools.play"'
start meeting-traffic meeting_traffic
start touching-nothing touching_nothing
start backing-up backing_up
start fifty-trips 'fifty_trips | "$playtest" -'
start random-road 'random_play 120 "PAR1200 Litoral 5504_ida" | "$playtest" --size 960x540 -'
start random-urban 'random_play 120 "Mi2M Valverde \"101C-10 TP\"" | "$playtest" --size 960x540 --edition urban -'
start random-sanitized 'random_play ${SANITIZED_MINUTES:-120} "visstaHI Litoral 5511_ida" | "$sanitized" --size 960x540 --seed 3 -'
start same-seed same_seed_same_run
# Into every kind of low obstacle at 5 to 30 km/h, square and at angles, forward and back: the bus always gets clear.
start drives-off 'DRIVE_TABLE_IN_FULL=1 "$maps_test" --gtest_filter="DrivesOff*"'
start low-obstacles '"$playtest" "$here/low-obstacles.play"'

status=0
for name in "${!runs[@]}"; do
    if wait "${runs[$name]}"; then
        echo "$name: passed"
    else
        echo "$name: FAILED, see $logs/$name.log"
        status=1
    fi
done
exit $status
