#!/usr/bin/perl
# Times Palm::PDB loading one .pdb file, for the dbtext benchmark to set
# beside its own conversions. Prints the seconds the load took and the
# number of records it found; perl's start-up is not counted.
use strict;
use warnings;
use Palm::PDB;
use Palm::Raw;
use Time::HiRes qw(time);

my ($file) = @ARGV;
die "usage: $0 FILE\n" unless defined $file;
my $start = time;
my $pdb = Palm::PDB->new;
$pdb->Load($file) or die "Palm::PDB cannot load $file\n";
my $seconds = time - $start;
printf "%.9f %d\n", $seconds, scalar @{$pdb->{records}};
