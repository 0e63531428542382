#!/usr/bin/perl
# The unity batches of one folder's sources (cmake/Nuvo.cmake, nuvo_unity_build): prints one line
# per batch, the sources it includes separated by spaces, in order.
#
#   perl UnityBatches.pl <batch size> <source>...
#
# Sources that would not compile as one translation unit go to different batches: two that
# define the same name in an unnamed namespace or as a file-static, or one whose file-local name
# the other uses unqualified (it would hide or overload what the other means). The sources are
# taken in the order given; each goes to the first batch with room that it does not clash with.
use strict;
use warnings;

my ($size, @sources) = @ARGV;
die "usage: UnityBatches.pl <batch size> <source>...\n" unless defined $size && $size >= 1;

# The text with comments, string and character literals and preprocessor lines blanked.
sub code_of {
  my ($file) = @_;
  open(my $in, '<', $file) or die "$file: $!";
  local $/;
  my $text = <$in>;
  close $in;
  $text =~ s{//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'}{ }gs;
  $text =~ s{^[ \t]*#[^\n]*(?:\\\n[^\n]*)*}{}gm;
  return $text;
}

# The text before the first parenthesis outside angle brackets, or undef when there is none or an
# initializer (=) comes first.
sub before_parameters {
  my ($head) = @_;
  my $depth = 0;
  for my $at (0 .. length($head) - 1) {
    my $char = substr($head, $at, 1);
    if ($char eq '<') {
      ++$depth;
    } elsif ($char eq '>') {
      --$depth if $depth > 0;
    } elsif ($depth == 0 && $char eq '=') {
      return undef;
    } elsif ($depth == 0 && $char eq '(') {
      return substr($head, 0, $at);
    }
  }
  return undef;
}

# The name a declaration at namespace scope introduces, or undef.
sub declared_name {
  my ($head) = @_;
  $head =~ s/\s+/ /g;
  $head =~ s/^\s*template\s*<.*?>\s*//;
  return undef if $head =~ /^\s*(?:using\s+namespace|namespace|extern\s+"|static_assert)\b/;
  return $1 if $head =~ /^\s*using\s+(\w+)\s*=/;
  return undef if $head =~ /^\s*using\b/;  # a using-declaration: see aliased_name
  return $1 if $head =~ /\b(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)\s*(?::[^:]|$|\{)/;
  # An unnamed type (constexpr struct { ... } kTable[] = ...): the name comes after its body.
  return undef if $head =~ /\b(?:struct|class|union|enum(?:\s+class)?)\s*$/;
  return undef if $head =~ /\boperator\b/;
  # A function: the name before the first parenthesis that is neither inside an initializer nor
  # inside template arguments (std::function<Row()> Rows() declares Rows, not Row).
  # A qualified name defines what a header declared.
  my $before = before_parameters($head);
  if (defined $before) {
    return undef if $before =~ /::\s*~?\s*[A-Za-z_]\w*\s*$/;
    return undef if $before =~ /^\s*[A-Z][A-Z0-9_]*\s*$/;  # a macro: TEST_F(Suite, Case) { ... }
    return $1 if $before =~ /([A-Za-z_]\w*)\s*$/;
  }
  # A variable: the name before its initializer, array bounds or end.
  if ($head =~ /(::\s*)?([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*(?:=|\{|$)/) {
    return defined $1 ? undef : $2;
  }
  return undef;
}

# The name and the entity of a using-declaration (using a::b::name;) or of a namespace alias,
# or ().
sub aliased_name {
  my ($head) = @_;
  $head =~ s/\s+//g;
  return ($2, $1) if $head =~ /^using(?!namespace)((?:::)?(?:\w+::)+(\w+))$/;
  # A namespace alias (namespace db = database;) names its namespace as a using-declaration does.
  return ($1, $2) if $head =~ /^namespace(\w+)=((?:::)?\w+(?:::\w+)*)$/;
  return ();
}

# The names a source keeps to itself: those declared at the top of an unnamed namespace and the
# file-statics at namespace scope, each with 1 or, for a type alias, the type it names.
sub local_names {
  my ($code, $aliases) = @_;
  my %names;
  my @stack;  # per open brace: 'anon', 'named' or 'other'
  my $head = '';
  my $at_scope = sub { !grep { $_ eq 'other' } @stack };
  my $in_anon = sub { grep { $_ eq 'anon' } @stack };
  my $record = sub {
    my ($text) = @_;
    return unless $at_scope->();
    if (my ($alias, $entity) = aliased_name($text)) {
      $aliases->{$alias} = $entity if $aliases;
      return;
    }
    return unless $in_anon->() || $text =~ /^\s*(?:inline\s+)?static\b/;
    my $name = declared_name($text);
    return unless defined $name;
    # A type alias keeps the type it names: two sources may both say using Op = a::Op;.
    my ($type) = $text =~ /^\s*using\s+\w+\s*=\s*(.*?)\s*$/s;
    $names{$name} = defined $type ? 'using ' . ($type =~ s/\s+//gr) : 1;
  };
  for my $char (split //, $code) {
    if ($char eq '{') {
      my $kind = 'other';
      if ($at_scope->()) {
        if ($head =~ /^\s*(?:inline\s+)?namespace\s*$/) {
          $kind = 'anon';
        } elsif ($head =~ /^\s*(?:inline\s+)?namespace\s+[\w:]+\s*$/ || $head =~ /^\s*extern\s*$/) {
          $kind = 'named';
        } else {
          $record->($head);
        }
      }
      push @stack, $kind;
      $head = '';
    } elsif ($char eq '}') {
      pop @stack;
      $head = '';
    } elsif ($char eq ';') {
      $record->($head);
      $head = '';
    } elsif ($at_scope->()) {
      $head .= $char;
    }
  }
  return \%names;
}

# The identifiers a source uses unqualified (not after ::, . or ->). A type the source declares
# inside a function or class body (a TEST_F's struct Row { ... }, a using Op = ...;) hides any
# other in that body: its name there is no use of another source's.
sub used_names {
  my ($code) = @_;
  my %used;
  my @blocks;  # per open brace: the types declared in it, or undef for a namespace or extern block
  my $start = 0;  # where the text before the next brace begins
  my $hidden = sub {
    my ($name) = @_;
    return grep { defined $_ && $_->{$name} } @blocks;
  };
  while ($code =~ /([{};])|\b(?:(?:struct|class|union|enum(?:\s+class)?)\s+([A-Za-z_]\w*)(?=\s*(?:final\s*)?(?:\{|:(?!:)))|using\s+([A-Za-z_]\w*)(?=\s*=))|(?<![\w:.>])(?<!->)([A-Za-z_]\w*)/g) {
    if (defined $1) {
      if ($1 eq '{') {
        my $head = substr($code, $start, $-[0] - $start);
        my $scope = $head =~ /^\s*(?:inline\s+)?namespace\b[\w:\s]*$/ || $head =~ /^\s*extern\s*$/;
        push @blocks, $scope ? undef : {};
      } elsif ($1 eq '}') {
        pop @blocks;
      }
      $start = $+[0];
    } elsif (defined $2 || defined $3) {
      my $name = $2 // $3;
      if (@blocks && defined $blocks[-1]) {
        $blocks[-1]{$name} = 1;
      } elsif (!$hidden->($name)) {
        $used{$name} = 1;
      }
    } elsif (!$hidden->($4)) {
      $used{$4} = 1;
    }
  }
  return \%used;
}

my (%local, %used, %alias);
for my $source (@sources) {
  my $code = code_of($source);
  $alias{$source} = {};
  $local{$source} = local_names($code, $alias{$source});
  $used{$source} = used_names($code);
}

# Whether both sources make a name the same type alias (a repeated alias of one type is allowed).
sub same_alias {
  my ($a, $b, $name) = @_;
  my ($one, $other) = ($local{$a}{$name}, $local{$b}{$name});
  return defined $one && defined $other && $one ne '1' && $one eq $other;
}

# Whether two sources must not share a translation unit: one defines a file-local name the other
# uses, or both bring in one name from different places (using a::x; and using b::x;).
sub clash {
  my ($a, $b) = @_;
  for my $pair ([$a, $b], [$b, $a]) {
    my ($one, $other) = @$pair;
    for my $name (keys %{$local{$one}}) {
      next if same_alias($one, $other, $name);
      return 1 if $used{$other}{$name};
    }
    for my $name (keys %{$alias{$one}}) {
      return 1 if $local{$other}{$name};
      my $entity = $alias{$other}{$name};
      return 1 if defined $entity && $entity ne $alias{$one}{$name};
    }
  }
  return 0;
}

# As many batches as the size asks, filled evenly; more when clashes leave a source no room.
my $wanted = int((@sources + $size - 1) / $size);
my $room = $wanted ? int((@sources + $wanted - 1) / $wanted) : $size;
my @batches;
SOURCE: for my $source (@sources) {
  for my $batch (@batches) {
    next if @$batch >= $room;
    next if grep { clash($_, $source) } @$batch;
    push @$batch, $source;
    next SOURCE;
  }
  push @batches, [$source];
}
print join(' ', @$_), "\n" for @batches;
